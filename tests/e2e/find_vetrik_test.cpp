// Finding Vetrik under the snow in its trial level on the real content, through the headless harness,
// from the level's first sentence: the taps used up for the restart panel, then Vetrik found in a
// fresh layout, the closing dialogue read to the award.
#include <gtest/gtest.h>

#include "app/camera_crop.h"
#include "game/find_play.h"
#include "game/game_test.h"
#include "level/level_canvas_controller.h"

namespace {

class RealFindVetrik : public game_test::GameTest {
 protected:
  RealFindVetrik() : GameTest(game_test::content_options(find_play::trial_content().string())) {
    vetrik::CameraCrop::Reset();
  }
};

TEST_F(RealFindVetrik, TapsUsedUpRestartAndVetrikFoundLeadsThroughTheClosingDialogueToTheAward) {
  ASSERT_NO_FATAL_FAILURE(load_file(find_play::kTrialScene));
  ASSERT_TRUE(find_play::reach(h)) << "the game never took taps";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(find_play::open(h, find_play::heap_where(h, false)));
  ASSERT_TRUE(level_play::step_until(h, [&] { return level_play::active(h, "/LevelMainCanvas/RestartGamePanel"); }));
  ASSERT_TRUE(h.tap("RestartButton"));
  h.step();
  ASSERT_TRUE(level_play::close_rules(h));
  auto* game = find_play::game(h);
  ASSERT_TRUE(level_play::step_until(h, [&] { return !game->DoNot(); }));
  ASSERT_TRUE(find_play::open(h, find_play::heap_where(h, true)));
  ASSERT_TRUE(level_play::read_dialogue_until(h, [&] { return level_play::active(h, "/LevelMainCanvas/EndGamePanel"); }))
      << "the closing dialogue never led to the award";
  EXPECT_FALSE(level_play::active(h, find_play::kGame));
  EXPECT_EQ(h.component<vetrik::LevelCanvasController>("/LevelMainCanvas")->KolOshibok(), 1)
      << "the run whose taps ran out counts one mistake for the level; the taps themselves count none";
}

}  // namespace
