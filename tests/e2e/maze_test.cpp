// The maze of level 1 from the real content, through the headless harness, as a child meets it: the
// level opened at the maze, the rules closed with Return, the drill steered by the arrow keys to the
// gas, and the dialogue after it read on to the quiz; and the minute running out, the restart
// confirmed, and the maze won the second time.
#include <gtest/gtest.h>

#include "app/camera_crop.h"
#include "engine/render/line_renderer.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "game/level2_play.h"
#include "game/maze_play.h"
#include "level/level_canvas_controller.h"

namespace {

namespace mp = maze_play;
using level1_play::Game;

constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class RealMaze : public game_test::GameTest {
 protected:
  RealMaze() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }
  void SetUp() override {
    ASSERT_TRUE(level1_play::reach(h, Game::Maze)) << "the maze's rules never came";
  }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
};

TEST_F(RealMaze, SteeredToTheGasTheLevelGoesOnThroughItsDialogueToTheQuiz) {
  ASSERT_TRUE(mp::win_maze(h));
  EXPECT_FALSE(active(kRestart));
  EXPECT_FALSE(canvas().EstRestart());
  EXPECT_TRUE(active("/QuizDialoguePanel"));
  EXPECT_FALSE(active("/LabirintGame/Maze/LabirintImage")) << "the maze's picture stays after the game";
  EXPECT_TRUE(level1_play::start_game(h, Game::Quiz)) << "the dialogue never led to the quiz";
}

TEST_F(RealMaze, TheMinuteRunningOutBringsTheRestartAndTheMazeIsWonAfterIt) {
  // One step down the maze, then the clock left to run out.
  const auto& first = mp::ways(mp::runner(h).origin()).front();
  h.press_key(mp::key_of(first.Napravlenie()));
  ASSERT_TRUE(step_until([&] { return active(kRestart); }, 60 * 64)) << "the restart panel never came";
  EXPECT_FALSE(active(mp::kGame));
  EXPECT_TRUE(active("/LevelMainCanvas/RestartGamePanel/Panel/MessageVremia")) << "the restart says the time ran out";
  ASSERT_TRUE(h.tap("RestartButton"));
  ASSERT_TRUE(step_until([&] { return panel_play::rules_ready(h); }, 60 * 6));
  ASSERT_TRUE(panel_play::close_rules(h));
  ASSERT_TRUE(step_until([&] { return !mp::game(h).DoNot(); }, 60 * 6));
  EXPECT_EQ(mp::runner(h).line_renderer()->position_count(), 1);
  EXPECT_EQ(mp::runner(h).origin(), h.find("/LabirintGame/Maze/Places/Start"));
  ASSERT_TRUE(mp::win_maze(h));
  EXPECT_TRUE(canvas().EstRestart());
  EXPECT_TRUE(active("/QuizDialoguePanel"));
}

}  // namespace
