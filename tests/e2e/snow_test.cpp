// Finding Vetrik under the snow as a child plays it in the real level 1, through the headless
// harness, the level opened at the game: the taps used up for the restart panel, then Vetrik
// found in a fresh layout, and the dialogue after the game read on to the minerals' rules.
#include <gtest/gtest.h>

#include "app/camera_crop.h"
#include "game/snow_play.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "level/level_canvas_controller.h"

namespace {

class RealSnow : public game_test::GameTest {
 protected:
  RealSnow() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }
};

TEST_F(RealSnow, TapsUsedUpRestartAndVetrikFoundLeadThroughTheNextDialogueToTheMinerals) {
  ASSERT_TRUE(level1_play::reach(h, level1_play::Game::Snow)) << "the game never took taps";
  ASSERT_TRUE(snow_play::lose(h)) << "the taps used up never brought the restart panel";
  ASSERT_TRUE(snow_play::restart(h)) << "«Ещё раз» never led back to the game";
  ASSERT_TRUE(snow_play::win(h));
  EXPECT_TRUE(panel_play::active(h, "/MineralsDialoguePanel")) << "the game did not lead to the dialogue after it";
  ASSERT_TRUE(level1_play::start_game(h, level1_play::Game::Minerals)) << "the dialogue never led to the minerals";
  EXPECT_FALSE(panel_play::active(h, snow_play::kGame));
  EXPECT_EQ(h.component<vetrik::LevelCanvasController>("/LevelMainCanvas")->KolOshibok(), 1)
      << "the run whose taps ran out counts one mistake for the level; the taps themselves count none";
}

}  // namespace
