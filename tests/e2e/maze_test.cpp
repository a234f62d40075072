// The maze from the real content in its trial level, through the headless harness, as a child plays
// it: the opening dialogue read, the rules closed with Return, the drill steered by the arrow keys to
// the gas, the closing dialogue and the award; and the minute running out, the restart confirmed, and
// the maze won the second time.
#include <gtest/gtest.h>

#include <memory>

#include "app/camera_crop.h"
#include "engine/io/key.h"
#include "engine/render/line_renderer.h"
#include "game/game_test.h"
#include "game/level_play.h"
#include "game/maze_play.h"
#include "game/trial_content.h"
#include "level/level_canvas_controller.h"

namespace {

namespace mp = maze_play;

class MazeGame : public game_test::GameTest {
 protected:
  static void SetUpTestSuite() {
    folder = std::make_unique<trial_content::Folder>(VETRIK_TEST_DATA "/game/maze/maze_level.yaml");
  }
  static void TearDownTestSuite() { folder.reset(); }
  MazeGame() : GameTest(game_test::content_options(folder->root())) { vetrik::CameraCrop::Reset(); }
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(load_file(folder->scene()));
    ASSERT_TRUE(mp::start_maze(h)) << "the maze's rules never came";
  }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }

  static inline std::unique_ptr<trial_content::Folder> folder;
};

TEST_F(MazeGame, SteeredToTheGasTheLevelEndsWithItsAward) {
  ASSERT_TRUE(mp::win_maze(h));
  ASSERT_TRUE(level_play::read_dialogue_until(h, [&] { return active("/LevelMainCanvas/EndGamePanel"); }))
      << "the award never came";
  EXPECT_FALSE(canvas().EstRestart());
}

TEST_F(MazeGame, TheMinuteRunningOutBringsTheRestartAndTheMazeIsWonAfterIt) {
  // One step down the maze, then the clock left to run out.
  const auto& first = mp::ways(mp::runner(h).origin()).front();
  h.press_key(mp::key_of(first.Napravlenie()));
  ASSERT_TRUE(step_until([&] { return active("/LevelMainCanvas/RestartGamePanel"); }, 60 * 64))
      << "the restart panel never came";
  EXPECT_FALSE(active(mp::kGame));
  EXPECT_TRUE(active("/LevelMainCanvas/RestartGamePanel/Panel/MessageVremia")) << "the restart says the time ran out";
  ASSERT_TRUE(h.tap("RestartButton"));
  ASSERT_TRUE(step_until([&] { return level_play::rules_ready(h); }, 60 * 6));
  ASSERT_TRUE(level_play::close_rules(h));
  ASSERT_TRUE(step_until([&] { return !mp::game(h).DoNot(); }, 60 * 6));
  EXPECT_EQ(mp::runner(h).line_renderer()->position_count(), 1);
  EXPECT_EQ(mp::runner(h).origin(), h.find("/LabirintGame/Maze/Places/Start"));
  ASSERT_TRUE(mp::win_maze(h));
  EXPECT_TRUE(canvas().EstRestart());
}

}  // namespace
