// The minerals game as a child plays it in the real level 1, the level opened at the game: a wrong
// link and a second one to the restart panel, a fresh deal after «Ещё раз», then every picture linked
// to its name, the dialogue before the differences and on to that game.
#include <gtest/gtest.h>

#include "app/camera_crop.h"
#include "engine/render/line_renderer.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "game/minerals_play.h"
#include "games/common/line.h"
#include "level/level_canvas_controller.h"

namespace {

using level1_play::Game;
using minerals_play::caption;
using minerals_play::kPanel;
using minerals_play::picture;
using vetrik::PolezIskopController;

constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class RealMinerals : public game_test::GameTest {
 protected:
  RealMinerals() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }
  ~RealMinerals() override {
    vetrik::Line::DelLine(false);
    vetrik::Line::LineDrawSpeed(0);
  }

  PolezIskopController& game() { return minerals_play::game(h); }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  int lines() {
    int n = 0;
    for (engine::SceneObject* o : object(kPanel).children())
      n += o->compare_tag(PolezIskopController::kTagLine) && !o->destroyed();
    return n;
  }
  // The game after the rules are closed: input taken, nothing linked, nothing counted.
  void expect_fresh() {
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(game().CurrLines(), 0);
    EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
    for (int pair = 1; pair <= game().KolvoPar(); ++pair)
      EXPECT_FALSE(PolezIskopController::SlotIndex(*picture(h, pair))->EstVybran()) << pair;
  }
};

TEST_F(RealMinerals, TwoWrongLinksRestartItAndAllSixRightOnesLeadToTheDifferences) {
  ASSERT_TRUE(level1_play::reach(h, Game::Minerals)) << "the minerals' rules never came after the snow";
  ASSERT_EQ(game().KolvoPar(), 6);
  expect_fresh();

  panel_play::drag(h, picture(h, 1), caption(h, 2));
  h.step_seconds(1.1f);
  EXPECT_EQ(canvas().GetKolvoOshibok(), 1);
  EXPECT_EQ(lines(), 0) << "the red line stayed";
  EXPECT_TRUE(active(kPanel));
  panel_play::drag(h, caption(h, 3), picture(h, 4));
  ASSERT_TRUE(step_until([&] { return active(kRestart); }, 600)) << "the second mistake did not restart";
  EXPECT_FALSE(active(kPanel));

  ASSERT_TRUE(step_until([&] { return h.tap(std::string(kRestart) + "/Panel/RestartButton"); }, 120));
  ASSERT_TRUE(level1_play::start_game(h, Game::Minerals)) << "«Ещё раз» did not bring the game back";
  expect_fresh();

  ASSERT_TRUE(minerals_play::win(h)) << "six right links did not win";
  EXPECT_EQ(game().CurrLines(), 6);
  ASSERT_TRUE(step_until([&] { return active("/DifferencesDialoguePanel"); }, 300));
  EXPECT_EQ(lines(), 0) << "a link line is left";
  EXPECT_FALSE(active(kRestart));
  // The level keeps the two mistakes and the restart for its award.
  EXPECT_EQ(canvas().KolOshibok(), 2);
  EXPECT_TRUE(canvas().EstRestart());
  EXPECT_TRUE(level1_play::start_game(h, Game::Differences)) << "the differences never came";
}

}  // namespace
