// The gas path of level 3 from the real content, through the headless harness: the level opened at
// the game and its rules closed; a wrong way and then the right one for the dialogue before the
// next game, the keys alone to the same end, and three wrong ways for the restart panel and a
// fresh deal.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/camera_crop.h"
#include "game/game_test.h"
#include "game/gaspath_play.h"
#include "game/level3_play.h"
#include "level/level_canvas_controller.h"

namespace {

// Drives the game through the gaspath_play helpers and checks after each stage which panels are
// active and what the level's canvas has counted. Each test calls reach_the_game() first, since
// the fixture's constructor only prepares the harness. The mistake count belongs to the level and
// not to one deal, so it is followed across wrong boards, a win and a restart.
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class RealGasPath : public game_test::GameTest {
 protected:
  RealGasPath() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::PutGazaGameController& game() { return gaspath_play::game(h); }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  // A fatal assertion here returns from this helper only, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void reach_the_game() { ASSERT_TRUE(level3_play::reach(h, gaspath_play::kGame)) << "the gas path never took input"; }
};

TEST_F(RealGasPath, AWrongWayThenTheRightOneLeadsToTheDialogueAfterIt) {
  ASSERT_NO_FATAL_FAILURE(reach_the_game());
  ASSERT_EQ(gaspath_play::places(h), 7);
  ASSERT_EQ(game().PutGazaImagesGOList().size(), 7u);
  // A set drops duplicates, so seven entries at the end mean that no two pictures share a caption.
  std::set<std::string> captions;
  for (int k = 1; k <= 7; ++k) {
    ASSERT_NE(gaspath_play::picture(h, k), nullptr) << k;
    captions.insert(gaspath_play::picture(h, k)->PutGazaImage()->Text());
  }
  EXPECT_EQ(captions.size(), 7u);
  EXPECT_EQ(gaspath_play::picture(h, 1)->PutGazaImage()->Text(), "Скважина");
  EXPECT_EQ(gaspath_play::picture(h, 7)->PutGazaImage()->Text(), "Плита в доме");

  ASSERT_TRUE(gaspath_play::wrong_board(h));
  EXPECT_EQ(canvas().KolOshibok(), 1);
  ASSERT_TRUE(gaspath_play::win(h));
  EXPECT_TRUE(active("/BuilderDialoguePanel"));
  EXPECT_FALSE(active(kRestart));
  // Still 1: the winning board adds no mistake and does not wipe out the earlier one.
  EXPECT_EQ(canvas().KolOshibok(), 1);
  EXPECT_FALSE(canvas().EstRestart());
}

TEST_F(RealGasPath, TheKeysAloneLayTheWholeWay) {
  ASSERT_NO_FATAL_FAILURE(reach_the_game());
  ASSERT_TRUE(gaspath_play::win_by_keys(h));
  EXPECT_TRUE(active("/BuilderDialoguePanel"));
  EXPECT_EQ(canvas().KolOshibok(), 0);
}

TEST_F(RealGasPath, ThreeWrongWaysBringTheRestartPanelAndConfirmingDealsAgain) {
  ASSERT_NO_FATAL_FAILURE(reach_the_game());
  ASSERT_TRUE(gaspath_play::wrong_board(h, 1));
  ASSERT_TRUE(gaspath_play::wrong_board(h, 2));
  // The result is not asserted, unlike for the first two boards: the third mistake ends the run,
  // and the restart panel awaited next is the proof that it counted.
  gaspath_play::wrong_board(h, 3);
  ASSERT_TRUE(step_until([&] { return active(kRestart); }));
  EXPECT_FALSE(active(gaspath_play::kGame));
  ASSERT_TRUE(h.tap("RestartButton"));
  h.step();
  EXPECT_TRUE(active(gaspath_play::kGame));
  EXPECT_TRUE(canvas().EstRestart());
  // Restarting deals the pictures again but keeps the three mistakes.
  EXPECT_EQ(canvas().KolOshibok(), 3);
  // The new deal is inspected only once the rules are ready, and before they are closed, so no
  // move can have disturbed it.
  ASSERT_TRUE(step_until([&] { return panel_play::rules_ready(h); }));
  for (engine::SceneObject* o : game().PutGazaImagesGOList()) {
    const auto* t = o->get_component<vetrik::PutGazaImageController>();
    EXPECT_NEAR(o->world_position().x, t->HomePosition().x, 0.01f) << o->path();
    EXPECT_NEAR(o->world_position().y, t->HomePosition().y, 0.01f) << o->path();
    // A fresh picture is back at its home position, holds no place from the lost run and still has
    // its image data.
    EXPECT_EQ(t->PutGazaPlaceGO(), nullptr) << o->path();
    EXPECT_NE(t->PutGazaImage(), nullptr) << o->path();
  }
  EXPECT_EQ(game().CountVybran(), 0);
  h.press_key(engine::Key::Return);
  ASSERT_TRUE(step_until([&] { return !game().DoNot(); }, 60 * 6));
  ASSERT_TRUE(gaspath_play::win(h));
  EXPECT_TRUE(active("/BuilderDialoguePanel"));
}

}  // namespace
