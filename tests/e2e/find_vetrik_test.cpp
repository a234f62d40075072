// Finding Vetrik under the snow as a child plays it in the real level 1, through the headless
// harness, from the level's first sentence: the taps used up for the restart panel, then Vetrik
// found in a fresh layout, and the dialogue after the game read on to the minerals' rules.
#include <gtest/gtest.h>

#include "app/camera_crop.h"
#include "game/find_play.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "level/level_canvas_controller.h"

namespace {

class RealFindVetrik : public game_test::GameTest {
 protected:
  RealFindVetrik() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }
};

TEST_F(RealFindVetrik, TapsUsedUpRestartAndVetrikFoundLeadThroughTheNextDialogueToTheMinerals) {
  ASSERT_NO_FATAL_FAILURE(load(level1_play::kLevel1));
  ASSERT_TRUE(level1_play::reach(h, level1_play::Game::Snow)) << "the game never took taps";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(find_play::open(h, find_play::heap_where(h, false)));
  ASSERT_TRUE(level_play::step_until(h, [&] { return level_play::active(h, "/LevelMainCanvas/RestartGamePanel"); }));
  ASSERT_TRUE(h.tap("RestartButton"));
  h.step();
  ASSERT_TRUE(level_play::close_rules(h));
  auto* game = find_play::game(h);
  ASSERT_TRUE(level_play::step_until(h, [&] { return !game->DoNot(); }));
  ASSERT_TRUE(find_play::win(h));
  EXPECT_TRUE(level_play::active(h, "/MineralsDialoguePanel")) << "the game did not lead to the dialogue after it";
  ASSERT_TRUE(level1_play::start_game(h, level1_play::Game::Minerals)) << "the dialogue never led to the minerals";
  EXPECT_FALSE(level_play::active(h, find_play::kGame));
  EXPECT_EQ(h.component<vetrik::LevelCanvasController>("/LevelMainCanvas")->KolOshibok(), 1)
      << "the run whose taps ran out counts one mistake for the level; the taps themselves count none";
}

}  // namespace
