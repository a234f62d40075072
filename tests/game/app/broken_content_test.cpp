// Content mistakes that would freeze or silence the game, each made by changing the real content in
// one place, and what the check says about each.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

// Pairs deliberate content mistakes with the complaint each must cause. A case holds a
// description, one replacement (the file, the text to find, the text to put there) and the
// expected words of the report. The timing cases stretch a clip past a wait: the opening goes from
// 0.6 s to 1.5 s against a wait of 0.9 s, while the closing at 1.4 s and the counter at 1.2 s both
// exceed 1 s. The two sentence cases edit the same line differently: many ordinary words overflow
// the box's three lines, and one unbroken word overflows a line's width.
TEST(BrokenContentTest, WhatWouldFreezeOrSilenceTheGameIsReported) {
  const std::vector<BrokenContent> cases = {
      {"a clip event that no component answers",
       {{"clips/screens/logo_show.yaml", "call: LogoSceneController.ToMainScreen", "call: LogoSceneController.Explode"}},
       "/LogoCanvas [Animation]: the clip clips/screens/logo_show.yaml calls LogoSceneController.Explode at 2.5 s, "
       "which nothing here answers"},
      {"the scene changer's trigger renamed in its animator",
       {{"animators/level_changer.yaml", "trigger: FadeOut}", "trigger: FadeAway}"}},
       "[LevelChangerController]: the animator animators/level_changer.yaml has no transition on the trigger "
       "\"FadeOut\", which the game sets"},
      {"the dialogue box's trigger renamed in the level canvas's animator",
       {{"animators/level_canvas.yaml", "trigger: End}", "trigger: Stop}"}},
       "[DialogueController]: the animator animators/level_canvas.yaml has no transition on the trigger \"End\""},
      {"a game panel's opening longer than the start waits",
       {{"clips/game_panel/opening.yaml", "length: 0.6", "length: 1.5"}},
       "/ViktorinaGame [GameController]: the state \"Opening\" plays clips/game_panel/opening.yaml for 1.5 s; the "
       "game's start waits 0.9 s for it"},
      {"a game panel's closing longer than the end waits",
       {{"clips/game_panel/closing.yaml", "length: 0.6", "length: 1.4"}},
       "the state \"Closing\" plays clips/game_panel/closing.yaml for 1.4 s; the game's end waits 1 s for it"},
      {"the counter's closing clip longer than the end waits",
       {{"clips/shell/oshibka_end.yaml", "length: 0.5", "length: 1.2"}},
       "/LevelMainCanvas/OshibkiPanel [GameController]: the clip \"OshibkaEndAnim\" lasts 1.2 s; the game waits 1 s"},
      {"a document setting naming a file that is not there",
       {{"settings.yaml", "book: book/vetrik_book.pdf", "book: book/nope.pdf"}},
       "[MainMenuController]: the setting \"book\" names book/nope.pdf, which is not a file of the content folder"},
      {"a restart message missing",
       {{"prefabs/level_shell.yaml", "name: MessageVremia", "name: MessageTime"}},
       "[LevelCanvasController]: needs the message /LevelMainCanvas/RestartGamePanel/Panel/MessageVremia"},
      {"the quiz's progress line without the question's number",
       {{"prefabs/quiz_panel.yaml", "_textNomerVoprosa: \"Вопрос {n} из {vsego}\"", "_textNomerVoprosa: \"Вопрос из {vsego}\""}},
       "[ViktorinaController]: _textNomerVoprosa \"Вопрос из {vsego}\" has no {n} for the question's number"},
      {"a button calling an operation its target does not have",
       {{"scenes/menu.yaml", "call: MainMenuController.Continue}", "call: MainMenuController.Contiue}"}},
       "no component of /MainMenuCanvas has the operation Contiue"},
      {"a sentence too long for the dialogue box's three lines",
       {{"scenes/level1.yaml", "_text: \"Ура, вы меня нашли!\"",
         "_text: \"Ура, вы меня нашли! Вы очень внимательные и быстрые. Я прятался под самым большим сугробом, а вы всё равно меня нашли. Теперь узнаем, что лежит под землёй.\""}},
       "/MineralsDialoguePanel [DialoguePanelController]: sentence 0 does not fit the dialogue box"},
      {"a word too wide for a line of the dialogue box",
       {{"scenes/level1.yaml", "_text: \"Ура, вы меня нашли!\"",
         "_text: \"Ура! Ураураураураураураураураураураураураураураураураураураураураура!\""}},
       "/MineralsDialoguePanel [DialoguePanelController]: sentence 0 has a word too wide for a line of the dialogue box"},
  };
  // The cases start from the game's own content folder, not from a copy kept for tests, so the
  // text to find has to follow that content: rewording a line there, or changing a clip's length,
  // means changing its case too. The expected words are parts of messages, since some begin with
  // the object's path and others only at the component or the state. They quote names, numbers and
  // punctuation exactly, so a change to a report's wording or to a wait such as 0.9 s must be
  // repeated here.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
