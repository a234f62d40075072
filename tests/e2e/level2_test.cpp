// Level 2 as a child who has finished level 1 meets it, from the real content through the headless
// harness: opened from the level selection, every dialogue and game in the level's order to the
// award, the award stored and level 3's tile opened; and a run whose mistakes, made in two games,
// add up to a lower award.
#include <gtest/gtest.h>

#include <string>

#include "app/camera_crop.h"
#include "app/level_image_controller.h"
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/level2_play.h"

namespace {

namespace play = level2_play;
namespace scenes = vetrik::scenes;
using play::Game;

class Level2 : public game_test::GameTest {
 protected:
  Level2() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  bool in_scene(int n) { return h.engine().scene() && h.scene().build_index() == n; }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  // The dialogue before a game is the one on show, then the game comes after it.
  void dialogue_then(const char* dialogue, Game g) {
    SCOPED_TRACE(dialogue);
    ASSERT_TRUE(step_until([&] { return active(dialogue); }));
    ASSERT_FALSE(active(play::panel(g)));
    ASSERT_TRUE(play::start_game(h, g)) << play::panel(g) << "'s rules never came";
  }
  void closing_dialogue_to_the_award() {
    ASSERT_TRUE(step_until([&] { return active("/EndDialoguePanel"); }));
    ASSERT_TRUE(panel_play::read_dialogue_until(h, [&] { return active("/LevelMainCanvas/EndGamePanel"); }))
        << "the closing dialogue never led to the award";
    h.step_seconds(4.0f);  // the logos come in one after another
  }
  int logos_shown() { return panel_play::logos_shown(h); }
};

TEST_F(Level2, FromTheLevelSelectionThroughEveryPanelToThreeLogosAndOnIntoLevel3) {
  h.store().set("Level1", 3);
  ASSERT_NO_FATAL_FAILURE(load(scenes::kLevelSelection));
  ASSERT_TRUE(step_until([&] { return active("Level2"); }, 60 * 2));
  wait_until_input_free();
  ASSERT_FALSE(h.component<vetrik::LevelImageController>("Level2")->EstLockLevel());
  ASSERT_TRUE(h.tap("Level2"));
  ASSERT_TRUE(step_until([&] { return in_scene(play::kLevel2); }, 60 * 5)) << "the tile did not open level 2";
  h.step();

  ASSERT_NO_FATAL_FAILURE(dialogue_then("/FirstDialoguePanel", Game::Molecule));
  ASSERT_TRUE(play::win_molecule(h));
  ASSERT_NO_FATAL_FAILURE(dialogue_then("/NumbersDialoguePanel", Game::Numbers));
  ASSERT_TRUE(play::win_numbers(h));
  ASSERT_NO_FATAL_FAILURE(dialogue_then("/MemoryDialoguePanel", Game::Memory));
  ASSERT_TRUE(play::win_memory(h));
  ASSERT_NO_FATAL_FAILURE(dialogue_then("/WordsDialoguePanel", Game::Words));
  ASSERT_TRUE(play::win_words(h));
  ASSERT_NO_FATAL_FAILURE(dialogue_then("/QuizDialoguePanel", Game::Quiz));
  ASSERT_GE(quiz_play::quiz(h).voprosy_random().size(), 6u);
  ASSERT_LE(quiz_play::quiz(h).voprosy_random().size(), 8u);
  ASSERT_TRUE(quiz_play::win(h));
  ASSERT_NO_FATAL_FAILURE(closing_dialogue_to_the_award());
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
  EXPECT_EQ(canvas().KolOshibok(), 0);
  EXPECT_EQ(logos_shown(), 3);
  EXPECT_EQ(h.store().get("Level2", -1), 3);

  // Going on leads into level 3, at its opening dialogue.
  ASSERT_TRUE(step_until([&] { return h.tap("ContinueButton"); }, 120));
  ASSERT_TRUE(step_until([&] { return in_scene(scenes::kFirstLevel + 2); }, 60 * 5)) << "continue did not lead into level 3";
  EXPECT_TRUE(step_until([&] { return active("/FirstDialoguePanel"); }, 60 * 2));
}

// One wrong link in the molecule and four wrong answers in the quiz (the third restarts it): five
// mistakes of the level, lifted by the restart to two logos.
TEST_F(Level2, MistakesOfTwoGamesAddUpToALowerAward) {
  h.store().set("Level1", 3);
  ASSERT_NO_FATAL_FAILURE(load(play::kLevel2));
  ASSERT_TRUE(play::start_game(h, Game::Molecule));
  ASSERT_TRUE(play::win_molecule(h, 1));
  EXPECT_EQ(canvas().KolOshibok(), 1);
  for (Game g : {Game::Numbers, Game::Memory, Game::Words}) {
    ASSERT_TRUE(play::start_game(h, g)) << play::panel(g);
    ASSERT_TRUE(play::win(h, g)) << play::panel(g);
  }
  EXPECT_EQ(canvas().KolOshibok(), 1);
  ASSERT_TRUE(play::start_game(h, Game::Quiz));
  ASSERT_TRUE(quiz_play::win(h, 4));
  ASSERT_NO_FATAL_FAILURE(closing_dialogue_to_the_award());
  EXPECT_EQ(canvas().KolOshibok(), 5);
  EXPECT_TRUE(canvas().EstRestart());
  EXPECT_EQ(logos_shown(), 2);
  EXPECT_EQ(h.store().get("Level2", -1), 2);
}

}  // namespace
