// Level 1's award from the mistakes of all five of its games, from the real content through the
// headless harness: each run plays the level from its first sentence to the end-of-level panel,
// making the mistakes, misses and restarts its row asks for, and the level's mistake count, its
// restart flag, the logos shown and the stored award must follow from them.
#include <gtest/gtest.h>

#include <string>

#include "app/camera_crop.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "level/level_canvas_controller.h"

namespace {

using level1_play::Game;

struct LevelRun {
  const char* name;
  int snow_misses = 0;  // heaps opened without Vetrik before him, at most two of the three taps
  bool snow_taps_used_up = false;
  int wrong_links = 0;  // in the minerals, fewer than the two that restart
  int differences_misses = 0;  // taps beside every difference before the five, at most three
  bool differences_taps_used_up = false;
  bool maze_time_runs_out = false;
  int quiz_mistakes = 0;  // every third restarts the quiz
  int mistakes = 0;
  bool restart = false;
  int logos = 0;
};

class Level1Award : public game_test::GameTest, public ::testing::WithParamInterface<LevelRun> {
 protected:
  Level1Award() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  void start(Game g) { ASSERT_TRUE(level1_play::start_game(h, g)) << level1_play::panel(g) << " never started"; }
  // The restart panel a game's limit brings, confirmed, and the game's rules closed again.
  void restart_after_the_limit(Game g) {
    ASSERT_TRUE(step_until([&] { return active("/LevelMainCanvas/RestartGamePanel"); }, 60 * 65))
        << level1_play::panel(g) << ": the restart panel never came";
    ASSERT_TRUE(h.tap("RestartButton"));
    h.step();
    ASSERT_TRUE(panel_play::close_rules(h));
    auto* game = h.component<vetrik::GameController>(level1_play::panel(g));
    ASSERT_TRUE(step_until([&] { return !game->DoNot(); }));
  }
  void win(Game g) { ASSERT_TRUE(level1_play::win(h, g)) << level1_play::panel(g) << " was not won"; }
  void miss_heaps(int n) {
    for (int k = 0; k < n; ++k) ASSERT_TRUE(snow_play::open(h, snow_play::heap_where(h, false)));
  }
  void miss_differences(int n) {
    for (int k = 0; k < n; ++k) {
      h.tap(differences_play::miss_point(h));
      h.step_seconds(1.1f);
    }
  }
  int logos_shown() { return panel_play::logos_shown(h); }
};

TEST_P(Level1Award, TheMistakesOfEveryGameAddUpToTheAward) {
  const LevelRun& run = GetParam();
  ASSERT_NO_FATAL_FAILURE(load(level1_play::kLevel1));

  ASSERT_NO_FATAL_FAILURE(start(Game::Snow));
  if (run.snow_taps_used_up) {
    ASSERT_NO_FATAL_FAILURE(miss_heaps(3));
    ASSERT_NO_FATAL_FAILURE(restart_after_the_limit(Game::Snow));
  }
  ASSERT_NO_FATAL_FAILURE(miss_heaps(run.snow_misses));
  ASSERT_NO_FATAL_FAILURE(win(Game::Snow));

  ASSERT_NO_FATAL_FAILURE(start(Game::Minerals));
  ASSERT_TRUE(minerals_play::win(h, run.wrong_links));

  ASSERT_NO_FATAL_FAILURE(start(Game::Differences));
  if (run.differences_taps_used_up) {
    ASSERT_NO_FATAL_FAILURE(miss_differences(8));
    ASSERT_NO_FATAL_FAILURE(restart_after_the_limit(Game::Differences));
  }
  ASSERT_NO_FATAL_FAILURE(miss_differences(run.differences_misses));
  ASSERT_NO_FATAL_FAILURE(win(Game::Differences));

  ASSERT_NO_FATAL_FAILURE(start(Game::Maze));
  if (run.maze_time_runs_out) {
    ASSERT_NO_FATAL_FAILURE(restart_after_the_limit(Game::Maze));
  }
  ASSERT_NO_FATAL_FAILURE(win(Game::Maze));

  ASSERT_NO_FATAL_FAILURE(start(Game::Quiz));
  ASSERT_TRUE(quiz_play::win(h, run.quiz_mistakes));

  ASSERT_TRUE(step_until([&] { return active("/EndDialoguePanel"); }));
  ASSERT_TRUE(panel_play::read_dialogue_until(h, [&] { return active("/LevelMainCanvas/EndGamePanel"); }))
      << "the closing dialogue never led to the award";
  h.step_seconds(4.0f);  // the logos come in one after another
  EXPECT_EQ(canvas().KolOshibok(), run.mistakes);
  EXPECT_EQ(canvas().EstRestart(), run.restart);
  EXPECT_EQ(logos_shown(), run.logos);
  EXPECT_EQ(h.store().get("Level1", -1), run.logos);
}

// Level 1's games can make at most five mistakes without a restart (a wrong link, two wrong
// answers, and the last tap of each tap-counting game, which counts only when it wins with it; taps
// running out restart the game), and the maze's minute running out restarts it without a mistake.
// So the level awards three logos, two, or one.
INSTANTIATE_TEST_SUITE_P(
    Runs, Level1Award,
    ::testing::Values(
        LevelRun{.name = "OneQuizMistake", .quiz_mistakes = 1, .mistakes = 1, .logos = 3},
        LevelRun{.name = "AWrongLinkAndAQuizMistake", .wrong_links = 1, .quiz_mistakes = 1, .mistakes = 2, .logos = 2},
        LevelRun{.name = "MissesThatLeaveTapsOver", .snow_misses = 1, .differences_misses = 2, .logos = 3},
        // The tap that reaches the limit counts, even when it wins: Vetrik under the third heap
        // opened and the fifth difference found with the eighth tap.
        LevelRun{.name = "WinsWithTheLastTap", .snow_misses = 2, .differences_misses = 3, .mistakes = 2, .logos = 2},
        LevelRun{.name = "FiveMistakesWithoutARestart",
                 .snow_misses = 2,
                 .wrong_links = 1,
                 .differences_misses = 3,
                 .quiz_mistakes = 2,
                 .mistakes = 5,
                 .logos = 1},
        LevelRun{.name = "TheSnowsTapsUsedUp", .snow_taps_used_up = true, .mistakes = 1, .restart = true, .logos = 3},
        LevelRun{.name = "BothTapLimitsReachedAndThreeMistakes",
            .snow_taps_used_up = true,
            .wrong_links = 1,
            .differences_taps_used_up = true,
            .quiz_mistakes = 2,
            .mistakes = 5,
            .restart = true,
            .logos = 2},
        LevelRun{.name = "TheMazesMinuteRunningOut",
            .wrong_links = 1,
            .maze_time_runs_out = true,
            .quiz_mistakes = 1,
            .mistakes = 2,
            .restart = true,
            .logos = 2}),
    [](const ::testing::TestParamInfo<LevelRun>& row) { return std::string(row.param.name); });

}  // namespace
