// The find-the-differences game from the real content in its trial level, played as a child plays
// it: reached through the dialogue, lost once by running out of taps and started again, then won,
// and the closing dialogue read to the award.
#include <gtest/gtest.h>

#include "app/camera_crop.h"
#include "game/find_differences_level.h"
#include "game/game_test.h"
#include "level/level_canvas_controller.h"

namespace {

using namespace find_differences_level;
namespace play = level_play;

constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class RealFindDifferences : public game_test::GameTest {
 protected:
  RealFindDifferences() : GameTest(game_test::content_options(content().string())) { vetrik::CameraCrop::Reset(); }

  void tap_and_wait(engine::Vec2 p) {
    h.tap(p);
    h.step_seconds(1.1f);
  }
  void tap_and_wait(const std::string& path) {
    ASSERT_TRUE(h.tap(path)) << path;
    h.step_seconds(1.1f);
  }
};

TEST_F(RealFindDifferences, RunningOutOfTapsRestartsThenEveryDifferenceFoundLeadsToTheAward) {
  load_file(kScene);
  ASSERT_TRUE(start_game(h)) << "the dialogue did not lead to the game";
  for (int k = 0; k < 6; ++k) tap_and_wait(miss_point(h));
  tap_and_wait(mark(1));
  tap_and_wait(mark(1, false));
  ASSERT_TRUE(step_until([&] { return active(kRestart); })) << "eight taps did not restart the game";

  ASSERT_TRUE(h.tap(std::string(kRestart) + "/Panel/RestartButton"));
  h.step();
  ASSERT_TRUE(play::close_rules(h));
  auto& game = *h.component<vetrik::NaitiOtlichiiaGameController>(kGame);
  ASSERT_TRUE(step_until([&] { return !game.DoNot(); }));
  for (int i = 1; i <= kOtlichiia; ++i) tap_and_wait(mark(i, i % 2 == 1));
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  EXPECT_FALSE(active(kRestart));
  ASSERT_TRUE(play::read_dialogue_until(h, [&] { return active("/LevelMainCanvas/EndGamePanel"); }))
      << "the closing dialogue did not lead to the award";
}

}  // namespace
