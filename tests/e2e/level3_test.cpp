// Level 3 as a child who has finished level 2 meets it, from the real content through the headless
// harness: opened from the level selection, every dialogue and game in the level's order to the
// award, the award stored and «Дальше» on into level 4; and a run whose mistakes, made in two
// games, add up to a lower award.
#include <gtest/gtest.h>

#include "app/camera_crop.h"
#include "app/level_image_controller.h"
#include "game/game_test.h"
#include "game/level3_play.h"

namespace {

namespace play = level3_play;
namespace scenes = vetrik::scenes;
using play::Game;

class Level3 : public game_test::GameTest {
 protected:
  Level3() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  bool in_scene(int n) { return h.engine().scene() && h.scene().build_index() == n; }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  // From the level selection with level 2 finished, the tile of level 3 opens the level.
  void open_from_the_level_selection() {
    h.store().set("Level1", 3);
    h.store().set("Level2", 3);
    ASSERT_NO_FATAL_FAILURE(load(scenes::kLevelSelection));
    ASSERT_TRUE(step_until([&] { return active("Level3"); }, 60 * 2));
    wait_until_input_free();
    ASSERT_FALSE(h.component<vetrik::LevelImageController>("Level3")->EstLockLevel());
    ASSERT_TRUE(h.tap("Level3"));
    ASSERT_TRUE(step_until([&] { return in_scene(play::kLevel3); }, 60 * 5)) << "the tile did not open level 3";
    h.step();
  }
  // Read on to the dialogue before a game (the opening's sentences first, before the first game),
  // then the game comes after it.
  void dialogue_then(const char* dialogue, Game g) {
    SCOPED_TRACE(dialogue);
    ASSERT_TRUE(panel_play::read_dialogue_until(h, [&] { return active(dialogue); }));
    ASSERT_FALSE(active(play::panel(g)));
    ASSERT_TRUE(play::start_game(h, g)) << play::panel(g) << "'s rules never came";
  }
  void closing_dialogue_to_the_award() {
    ASSERT_TRUE(step_until([&] { return active("/EndDialoguePanel"); }));
    ASSERT_TRUE(panel_play::read_dialogue_until(h, [&] { return active("/LevelMainCanvas/EndGamePanel"); }))
        << "the closing dialogue never led to the award";
    h.step_seconds(4.0f);  // the logos come in one after another
  }
};

// Each game's dialogue, in the level's order.
constexpr const char* kDialogues[] = {"/PipelinesDialoguePanel", "/GasPathDialoguePanel", "/BuilderDialoguePanel",
                                      "/PuzzleDialoguePanel",    "/RebusDialoguePanel",   "/QuizDialoguePanel"};

TEST_F(Level3, FromTheLevelSelectionThroughEveryPanelToThreeLogosAndOnIntoLevel4) {
  ASSERT_NO_FATAL_FAILURE(open_from_the_level_selection());
  ASSERT_TRUE(step_until([&] { return active("/FirstDialoguePanel"); }));
  for (int g = 0; g <= static_cast<int>(Game::Quiz); ++g) {
    ASSERT_NO_FATAL_FAILURE(dialogue_then(kDialogues[g], static_cast<Game>(g)));
    ASSERT_TRUE(play::win(h, static_cast<Game>(g))) << play::panel(static_cast<Game>(g)) << " was not won";
  }
  ASSERT_NO_FATAL_FAILURE(closing_dialogue_to_the_award());
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
  EXPECT_EQ(canvas().KolOshibok(), 0);
  EXPECT_EQ(panel_play::logos_shown(h), 3);
  EXPECT_EQ(h.store().get("Level3", -1), 3);

  // Going on leads into level 4, at its opening dialogue.
  ASSERT_TRUE(step_until([&] { return h.tap("ContinueButton"); }, 120));
  ASSERT_TRUE(step_until([&] { return in_scene(scenes::kFirstLevel + 3); }, 60 * 5)) << "continue did not lead into level 4";
  EXPECT_TRUE(step_until([&] { return active("/FirstDialoguePanel"); }, 60 * 2));
}

// One wrong button in the pipeline choice and three wrong answers in the quiz (the third restarts
// it): four mistakes of the level, and the restart, for a lower award.
TEST_F(Level3, MistakesOfTwoGamesAddUpToALowerAward) {
  ASSERT_NO_FATAL_FAILURE(open_from_the_level_selection());
  ASSERT_TRUE(step_until([&] { return active("/FirstDialoguePanel"); }));
  ASSERT_NO_FATAL_FAILURE(dialogue_then(kDialogues[0], Game::Pipechoice));
  ASSERT_TRUE(pipechoice_play::win(h, 1));
  for (int g = 1; g < static_cast<int>(Game::Quiz); ++g) {
    ASSERT_NO_FATAL_FAILURE(dialogue_then(kDialogues[g], static_cast<Game>(g)));
    ASSERT_TRUE(play::win(h, static_cast<Game>(g)));
  }
  ASSERT_NO_FATAL_FAILURE(dialogue_then(kDialogues[5], Game::Quiz));
  ASSERT_TRUE(quiz_play::win(h, 3));
  ASSERT_NO_FATAL_FAILURE(closing_dialogue_to_the_award());
  EXPECT_LT(panel_play::logos_shown(h), 3);
  EXPECT_EQ(h.store().get("Level3", -1), panel_play::logos_shown(h));
}

}  // namespace
