// The find-the-differences game as a child plays it in level 1, opened at the game: lost once by
// running out of taps and started again, then won, and the dialogue after it read on to the maze.
#include <gtest/gtest.h>

#include <string>

#include "app/camera_crop.h"
#include "game/differences_play.h"
#include "game/game_test.h"
#include "game/level1_play.h"

namespace {

using namespace differences_play;
using level1_play::Game;

constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class RealDifferences : public game_test::GameTest {
 protected:
  RealDifferences() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  void tap_and_wait(engine::Vec2 p) {
    h.tap(p);
    h.step_seconds(1.1f);
  }
  void tap_and_wait(const std::string& path) {
    ASSERT_TRUE(h.tap(path)) << path;
    h.step_seconds(1.1f);
  }
};

TEST_F(RealDifferences, RunningOutOfTapsRestartsThenEveryDifferenceFoundLeadsToTheMaze) {
  ASSERT_TRUE(level1_play::reach(h, Game::Differences)) << "the game's rules never came";
  for (int k = 0; k < 6; ++k) tap_and_wait(miss_point(h));
  tap_and_wait(mark(1));
  tap_and_wait(mark(1, false));
  ASSERT_TRUE(step_until([&] { return active(kRestart); })) << "eight taps did not restart the game";

  ASSERT_TRUE(h.tap(std::string(kRestart) + "/Panel/RestartButton"));
  h.step();
  ASSERT_TRUE(panel_play::close_rules(h));
  auto& game = *h.component<vetrik::NaitiOtlichiiaGameController>(kGame);
  ASSERT_TRUE(step_until([&] { return !game.DoNot(); }));
  for (int i = 1; i <= kOtlichiia; ++i) tap_and_wait(mark(i, i % 2 == 1));
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  EXPECT_FALSE(active(kRestart));
  EXPECT_TRUE(active("/MazeDialoguePanel"));
  EXPECT_TRUE(level1_play::start_game(h, Game::Maze)) << "the dialogue after the game did not lead to the maze";
}

}  // namespace
