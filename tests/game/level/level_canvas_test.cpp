// The level canvas on a level whose only mini-game is a quiz: its panels, keys, flags, navigation
// and selection operations, as a player would drive them.
#include <vector>

#include "app/audio_controller.h"
#include "app/audio_music_controller.h"
#include "app/level_changer_controller.h"
#include "app/mute_controller.h"
#include "app/scene_contract.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/number_format.h"
#include "engine/io/key.h"
#include "engine/ui/selection.h"
#include "game/level/shell_fixture.h"
#include "games/common/game_controller.h"
#include "level/text_justified.h"

namespace {

using engine::Key;
using shell_test::kMenuScene;
using shell_test::kQuizLevel;
using vetrik::ApplicationController;

// The scene's own names for the three objects these tests ask about most often. Objects are found
// by path, so renaming one in the level has to be followed here.
constexpr const char* kQuiz = "/Viktorina";
constexpr const char* kPause = "/LevelMainCanvas/PausePanel";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

// A game typed on the keyboard, as the rebus is: it keeps the letter keys for itself.
class TypingProbe : public vetrik::GameController {
 public:
  // This answer is the one thing that sets the probe apart from a plain GameController, so a
  // difference in how the keys behave comes from it alone.
  bool takes_letter_keys() const override { return true; }
};

// Each test starts on a freshly loaded quiz level. Tests that loop over cases call
// ApplicationController::Reset and load the level again themselves, because a pause, an open panel
// or blocked input left by one case would otherwise reach the next.
class LevelCanvasTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override { load(kQuizLevel); }
  // The started game the canvas knows becomes a typing game (its panel never starts here).
  void make_current_game_typing() {
    // The object is switched off before the component is added, so the probe is never attached to
    // an active object.
    engine::SceneObject& typing = h.scene().create_object("TypingGame");
    typing.set_active(false);
    typing.add_component<TypingProbe>();
    canvas().CurrGame(&typing);
  }
  // Both results are dereferenced unchecked: the level must have the quiz object with a
  // GameController on it.
  vetrik::GameController& quiz() { return *object(kQuiz).get_component<vetrik::GameController>(); }
  // The audio side is asked about muting by the id of the object that carries the source. It is
  // looked up at each call, since loading the level again replaces the scene's objects.
  std::uint64_t music_source() { return ApplicationController::AudioMusicCtrl()->AudioSource()->object().id(); }
  // Several keys down in one frame, then up.
  void press_together(const std::vector<Key>& keys) {
    // All keys go down before the single step, so the canvas meets them in the same frame whatever
    // their order in the list.
    for (Key k : keys) h.key_down(k);
    h.step();
    // The second frame, with the keys up, leaves none held when the test presses the next one.
    for (Key k : keys) h.key_up(k);
    h.step();
  }
};

TEST_F(LevelCanvasTest, TheLevelRegistersItsControllersAndStartsItsMusic) {
  EXPECT_EQ(ApplicationController::LevelChangeCtrl(), h.component<vetrik::LevelChangerController>("/LevelChanger"));
  EXPECT_EQ(ApplicationController::AudioCtrl(), h.component<vetrik::AudioController>("/LevelMainCanvas"));
  ASSERT_NE(ApplicationController::AudioMusicCtrl(), nullptr);
  // front() below needs at least one sound, so an empty list has to end the test here.
  ASSERT_FALSE(h.sounds().empty());
  EXPECT_EQ(h.sounds().front().source_path, "/LevelMainCanvas/Music");
  EXPECT_EQ(h.sounds().front().clip->path(), "sounds/tune.wav");
  EXPECT_TRUE(h.sounds().front().loop);
  EXPECT_EQ(canvas().IndexLevel(), 1);
  // The canvas knows its game from the start, but knowing it and having started it are separate
  // states: the rules have to be closed first.
  EXPECT_EQ(canvas().CurrGame(), &object(kQuiz));
  EXPECT_FALSE(canvas().GameIsStart());
}

TEST_F(LevelCanvasTest, EscapeOpensAndClosesThePauseAndFreezesGameTime) {
  play_to_game();
  h.press_key(Key::Escape);
  EXPECT_TRUE(active(kPause));
  EXPECT_EQ(time_scale(), 0.0f);
  EXPECT_TRUE(canvas().GameIsPaused());
  EXPECT_TRUE(ApplicationController::DoNot());
  ASSERT_FALSE(h.sounds().empty());
  EXPECT_EQ(h.sounds().back().source_path, "/LevelMainCanvas");  // the click
  // With a time scale of 0, thirty more frames add nothing to the game time, so the two readings
  // can be compared exactly.
  const double frozen = h.engine().time().time();
  h.step(30);
  EXPECT_EQ(h.engine().time().time(), frozen);
  // This press arrives while game time stands still and input is blocked, so closing the pause may
  // depend on neither.
  h.press_key(Key::Escape);
  EXPECT_FALSE(active(kPause));
  EXPECT_EQ(time_scale(), 1.0f);
  EXPECT_FALSE(canvas().GameIsPaused());
  EXPECT_FALSE(ApplicationController::DoNot());
}

TEST_F(LevelCanvasTest, EscapeWhileTheRulesPanelIsOpenDoesNothing) {
  wait_for_rules();
  h.press_key(Key::Escape);
  EXPECT_FALSE(active(kPause));
  EXPECT_TRUE(rules_open());
  EXPECT_TRUE(ApplicationController::DoNot());
}

TEST_F(LevelCanvasTest, TheRulesPanelCannotBeClosedInItsFirstFifthOfASecond) {
  // Stepping stops at the first frame that shows the rules, which leaves the closing delay still
  // ahead.
  ASSERT_TRUE(step_until([&] { return rules_open(); }));
  EXPECT_FALSE(canvas().PravilaIsReady());
  EXPECT_EQ(time_scale(), 1.0f);  // game time still runs during the delay
  // tap returning true only says that the button was there to be hit. The checks after it show
  // that the canvas ignored the tap and both input blocks stayed on.
  ASSERT_TRUE(h.tap("/LevelMainCanvas/PravilaGamePanel/CloseButton"));
  EXPECT_TRUE(rules_open());
  EXPECT_FALSE(canvas().GameIsStart());
  EXPECT_TRUE(quiz().DoNot());

  // Once the delay has passed the panel becomes ready and game time freezes. The delay is counted
  // while time still runs, so freezing any earlier could leave it unfinished.
  h.step_seconds(0.2f);
  EXPECT_TRUE(canvas().PravilaIsReady());
  EXPECT_EQ(time_scale(), 0.0f);
  ASSERT_TRUE(h.tap("/LevelMainCanvas/PravilaGamePanel/CloseButton"));
  EXPECT_FALSE(rules_open());
  EXPECT_EQ(time_scale(), 1.0f);
  EXPECT_TRUE(canvas().GameIsStart());
  // The game has an input block of its own beside the application's, and closing the rules must
  // lift both.
  EXPECT_FALSE(quiz().DoNot());
  EXPECT_FALSE(ApplicationController::DoNot());
  EXPECT_TRUE(active("/LevelMainCanvas/PravilaButton"));

  // Within the same game the rules open frozen at once, and close at once.
  h.press_key(Key::I);
  EXPECT_TRUE(rules_open());
  EXPECT_EQ(time_scale(), 0.0f);
  h.press_key(Key::Return);
  EXPECT_FALSE(rules_open());
}

TEST_F(LevelCanvasTest, TheRulesButtonComesInWithItsClipWhenTheRulesCloseTheFirstTime) {
  wait_for_rules();
  EXPECT_FALSE(active("/LevelMainCanvas/PravilaButton"));
  canvas().ResumeFromPravila();
  EXPECT_TRUE(clip_playing("/LevelMainCanvas/PravilaButton", "StartPravilaButton"));
  ASSERT_TRUE(h.tap("/LevelMainCanvas/PravilaButton"));
  EXPECT_TRUE(rules_open());
  // Leaving takes two operations: this one only starts the closing clip, and
  // SetActivePravilaButton then switches the button off.
  canvas().EndAnimPravilaButton();
  EXPECT_TRUE(clip_playing("/LevelMainCanvas/PravilaButton", "EndPravilaButton"));
  canvas().SetActivePravilaButton();
  EXPECT_FALSE(active("/LevelMainCanvas/PravilaButton"));
}

TEST_F(LevelCanvasTest, MMutesTheMusicForRealAndTwiceRestoresIt) {
  play_to_game();
  h.press_key(Key::M);
  EXPECT_TRUE(h.component<vetrik::MuteController>("/LevelMainCanvas/MuteButton")->EstMute());
  // The button's own flag could change without any effect on the sound, so the audio side is asked
  // about the music's source as well.
  EXPECT_TRUE(h.audio().muted(music_source()));
  h.press_key(Key::M);
  EXPECT_FALSE(h.audio().muted(music_source()));
}

// M, I and H are letters of a game that reads them (Ь, Ш and Р): none mutes, opens the rules or
// takes a screenshot while it plays.
TEST_F(LevelCanvasTest, ATypingGameKeepsTheLetterKeys) {
  play_to_game();
  make_current_game_typing();
  h.press_key(Key::M);
  EXPECT_FALSE(h.audio().muted(music_source()));
  press_together({Key::I, Key::H});
  EXPECT_FALSE(rules_open());
  h.press_key(Key::H);
  EXPECT_TRUE(h.screenshots().empty());
}

// One key per frame, the first pressed in the order Escape, M, I, Space, Return, H.
TEST_F(LevelCanvasTest, OnlyTheFirstKeyInOrderIsHandledInAFrame) {
  // Playing has the rules closed and input free; Paused has the pause open and input blocked;
  // RulesReady has the rules open and past their delay; Rebus is Playing with the typing game as
  // the current one.
  enum class Setup { Playing, Paused, RulesReady, Rebus };
  struct Case {
    const char* name;
    Setup setup;
    std::vector<Key> keys;
    bool paused, muted, rules;
    int screenshots;
  };
  // H comes last in the order, so adding it shows whether an earlier key ended the frame. Space
  // with H while playing gives 0 screenshots, as Space used up the frame; the same keys during the
  // pause give 1, as Space was passed over. The first cases list their keys against the handling
  // order, so the order of pressing cannot explain the result.
  const Case cases[] = {
      {"Escape before M", Setup::Playing, {Key::M, Key::Escape}, true, false, false, 0},
      {"M before I", Setup::Playing, {Key::I, Key::M}, false, true, false, 0},
      {"I before Return and H", Setup::Playing, {Key::H, Key::Return, Key::I}, false, false, true, 0},
      {"Space, input free, ends it", Setup::Playing, {Key::Space, Key::H}, false, false, false, 0},
      {"Space, input blocked, falls through", Setup::Paused, {Key::Space, Key::H}, true, false, false, 1},
      {"Return ends it without the rules", Setup::Playing, {Key::Return, Key::H}, false, false, false, 0},
      {"Return, input blocked, still ends it", Setup::Paused, {Key::Return, Key::H}, true, false, false, 0},
      {"Return closes the rules", Setup::RulesReady, {Key::Return, Key::H}, false, false, false, 0},
      {"Escape ends it with the rules open", Setup::RulesReady, {Key::Escape, Key::H}, false, false, true, 0},
      {"I and H of the rebus are its letters", Setup::Rebus, {Key::I, Key::H}, false, false, false, 0},
      {"M of the rebus still ends it", Setup::Rebus, {Key::M, Key::H}, false, false, false, 0},
      {"H alone", Setup::Playing, {Key::H}, false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The controller's shared state outlives a scene, so it is cleared before the load and not
    // after, when the new level has already registered itself.
    ApplicationController::Reset();
    load(kQuizLevel);
    if (c.setup == Setup::RulesReady) {
      wait_for_rules();
    } else {
      play_to_game();
      if (c.setup == Setup::Paused) canvas().Pause();
      if (c.setup == Setup::Rebus) make_current_game_typing();
    }
    // Only the difference is compared, so screenshots taken in earlier cases do not count.
    const auto shots = h.screenshots().size();
    press_together(c.keys);
    EXPECT_EQ(active(kPause), c.paused);
    EXPECT_EQ(h.audio().muted(music_source()), c.muted);
    EXPECT_EQ(rules_open(), c.rules);
    EXPECT_EQ(h.screenshots().size() - shots, static_cast<std::size_t>(c.screenshots));
  }
}

TEST_F(LevelCanvasTest, TheRestartTestOfTheCounterComparesTheCountWithTheLimit) {
  play_to_game();
  // The limit is reached at equality: 1 mistake out of 2 asks for no restart, 2 out of 2 does.
  canvas().SetKolvoOshibokVsego(2);
  canvas().SetKolvoOshibok(1);
  EXPECT_FALSE(canvas().IsRestartKolvoOshibok());
  EXPECT_FALSE(canvas().GameIsRestart());
  canvas().SetKolvoOshibok(2);
  EXPECT_TRUE(canvas().IsRestartKolvoOshibok());
  EXPECT_TRUE(canvas().GameIsRestart());
  EXPECT_EQ(canvas().GetKolvoOshibokVsego(), 2);
}

TEST_F(LevelCanvasTest, ConfirmingTheRestartPanelReactivatesTheGame) {
  play_to_game();
  // The game is switched off by hand, so finding it active after the confirmation shows that
  // confirming brought it back.
  object(kQuiz).set_active(false);
  canvas().toRestartGame();
  EXPECT_TRUE(active(kRestart));
  EXPECT_EQ(time_scale(), 0.0f);
  EXPECT_TRUE(ApplicationController::DoNot());
  h.step();
  ASSERT_TRUE(h.tap("/LevelMainCanvas/RestartGamePanel/ConfirmButton"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_TRUE(active(kQuiz));
  EXPECT_EQ(time_scale(), 1.0f);
  // Both restart flags stay set after the panel has closed, while the pause flag is cleared.
  EXPECT_TRUE(canvas().GameIsRestart());
  EXPECT_TRUE(canvas().EstRestart());
  EXPECT_FALSE(canvas().GameIsPaused());
}

TEST_F(LevelCanvasTest, TheMenuFromThePauseStillFadesOutAndLoadsTheMenu) {
  play_to_game();
  h.press_key(Key::Escape);
  // The test means something only if time is frozen at this point: the menu button has to set the
  // scale back to 1 before the fade can run.
  ASSERT_EQ(time_scale(), 0.0f);
  ASSERT_TRUE(h.tap("/LevelMainCanvas/PausePanel/MenuButton"));
  EXPECT_FALSE(active(kPause));
  EXPECT_EQ(time_scale(), 1.0f);
  EXPECT_TRUE(ApplicationController::AudioMusicCtrl()->EstStop());
  h.step_seconds(0.3f);
  EXPECT_EQ(h.scene_loads().back(), kMenuScene);
  EXPECT_EQ(h.scene().name(), "Menu");
}

TEST_F(LevelCanvasTest, LeavingTheLevelBlocksTheInputAndAsksForTheRightScene) {
  // Pointers to member functions let the three ways out share one set of checks. The scene is the
  // one the level changer is asked for, not one already loaded.
  const struct {
    void (vetrik::LevelCanvasController::*op)();
    int scene;
  } cases[] = {{&vetrik::LevelCanvasController::RestartLevel, kQuizLevel},
               {&vetrik::LevelCanvasController::ResumeFromEndGame, kQuizLevel + 1},
               {&vetrik::LevelCanvasController::toVyborLevel, 9}};
  for (const auto& c : cases) {
    ApplicationController::Reset();
    load(kQuizLevel);
    play_to_game();
    (canvas().*c.op)();
    EXPECT_EQ(ApplicationController::LevelChangeCtrl()->LevelToLoad(), c.scene);
    EXPECT_TRUE(ApplicationController::AudioMusicCtrl()->EstStop());
    // ResumeFromEndGame is called here straight from play, without the end panel that would have
    // blocked input, so the block is checked only for the other two.
    if (c.scene != kQuizLevel + 1) {
      EXPECT_TRUE(ApplicationController::DoNot());
    }
  }
}

TEST_F(LevelCanvasTest, TheFrameRatePanelShowsFramesPerSecondOnlyWhenActive) {
  auto& text = *h.component<vetrik::TextJustified>("/LevelMainCanvas/FrameRatePanel/Label");
  h.step();
  EXPECT_EQ(text.text(), "");
  object("/LevelMainCanvas/FrameRatePanel").set_active(true);
  h.step();
  // The expected text is built from the length of the frame just run and with the engine's own
  // formatter; a frame of 0.02 s stands for about 50 frames per second.
  EXPECT_EQ(text.text(), engine::format_default(1.0f / h.engine().time().delta_time()) + " fps");
}

TEST_F(LevelCanvasTest, SelectionOperationsMoveTheUiSelectionInsideAGamePanel) {
  auto& selection = *h.engine().find_service<engine::Selection>();
  engine::SceneObject* panel = &object(kQuiz);
  // The search by name includes the panel itself. An unknown name or a null panel gives null.
  EXPECT_EQ(canvas().GetChildGameObject(panel, "Viktorina"), panel);
  EXPECT_EQ(canvas().GetChildGameObject(panel, "Nothing"), nullptr);
  EXPECT_EQ(canvas().GetChildGameObject(nullptr, "Viktorina"), nullptr);

  // This call does two things, moving the UI selection and remembering the element as the canvas's
  // target. Further down they are made to differ.
  canvas().SetCurrTargetElemGame(panel, "OtvetBackImage2");
  EXPECT_EQ(selection.selected(), &object("/Viktorina/OtvetBackImage2"));
  EXPECT_EQ(canvas().curr_target_elem_game(), &object("/Viktorina/OtvetBackImage2"));
  // A selection inside the panel becomes the target; one outside it does not.
  selection.set_selected(&object("/Viktorina/OtvetBackImage3"));
  canvas().RefreshCurrTargetElemGame(panel);
  EXPECT_EQ(canvas().curr_target_elem_game(), &object("/Viktorina/OtvetBackImage3"));
  selection.set_selected(&object("/LevelMainCanvas/MuteButton"));
  canvas().RefreshCurrTargetElemGame(panel);
  EXPECT_EQ(canvas().curr_target_elem_game(), &object("/Viktorina/OtvetBackImage3"));

  canvas().SetSelectElementPanel(panel, "OtvetBackImage4");
  EXPECT_EQ(selection.selected(), &object("/Viktorina/OtvetBackImage4"));
  // A null panel is accepted and clears the selection instead of leaving the old one.
  canvas().SetSelectElementPanel(nullptr, "OtvetBackImage4");
  EXPECT_EQ(selection.selected(), nullptr);
  canvas().ToEndGamePanel();
  EXPECT_EQ(canvas().curr_target_elem_game(), nullptr);
  EXPECT_TRUE(ApplicationController::DoNot());
}

TEST_F(LevelCanvasTest, TheContractFindsWhatTheShellWouldLookForInVain) {
  ASSERT_TRUE(h.load_scene_file("scenes/level.yaml"));
  vetrik::ContractReport clean("scenes/level.yaml");
  vetrik::check_scene_contract(h.scene(), clean);
  // front() is evaluated only when the expectation fails, and then the list has an entry.
  EXPECT_TRUE(clean.problems().empty()) << clean.problems().front();

  // The scene is loaded afresh and no frame is run, so the check judges the scene as loaded plus
  // the eight changes below, each of which must yield one problem.
  ASSERT_TRUE(h.load_scene_file("scenes/level.yaml"));
  object("/DialogueController").destroy();
  object("/LevelMainCanvas/VremiaPanel/VremiaText").destroy();
  object("/LevelMainCanvas/EndGamePanel").destroy();
  object("/LevelMainCanvas/PobedaPanel").destroy();
  auto& panel_anim = *object("/LevelMainCanvas/OshibkiPanel").get_component<engine::Animation>();
  auto late = std::make_shared<engine::AnimationClip>();
  late->name = "OshibkaAnim";
  late->length = 0.3f;
  // The event calls the right operation but only at 0.25 s of a 0.3 s clip; the report quotes that
  // time. The second clip has no event at all.
  late->events.push_back({0.25f, "Oshibka", {}});
  panel_anim.add_clip(late);
  auto silent = std::make_shared<engine::AnimationClip>();
  silent->name = "NagatieAnim";
  silent->length = 0.3f;
  panel_anim.add_clip(silent);
  auto& music = *h.component<vetrik::AudioMusicController>("/LevelMainCanvas");
  // The music controller is pointed at the canvas's own source, so music and sound effects would
  // share one.
  music.AudioSource(h.component<engine::AudioSource>("/LevelMainCanvas"));
  h.scene().destroy(*object(kQuiz).get_component<vetrik::AudioController>());

  vetrik::ContractReport report("scenes/level.yaml");
  vetrik::check_scene_contract(h.scene(), report);
  const char* expected[] = {
      "[LevelCanvasController]: needs an object \"DialogueController\"",
      "/LevelMainCanvas [LevelCanvasController]: needs a child \"EndGamePanel\"",
      "/LevelMainCanvas [LevelCanvasController]: needs a child \"PobedaPanel\"",
      "/LevelMainCanvas/VremiaPanel [VremiaController]: needs a child \"VremiaText\"",
      "\"OshibkaAnim\" calls Oshibka at 0.25",
      "\"NagatieAnim\" has no animation event calling Nagatie",
      "share one AudioSource",
      "/Viktorina [GameController]: needs a AudioController component",
  };
  std::string all;
  for (const auto& p : report.problems()) all += p + "\n";
  // The count catches additional problems, which the search for expected parts would let through.
  EXPECT_EQ(report.problems().size(), std::size(expected)) << all;
  for (const char* e : expected) EXPECT_NE(all.find(e), std::string::npos) << e << "\n" << all;
}

}  // namespace
