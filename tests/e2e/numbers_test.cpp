// The numbers game of level 2 as a child meets it, from the real content through the headless
// harness: the opening dialogue read, the rules closed, the tiles tapped from the smallest number to
// the largest up to the closing dialogue and the award, and the one mistake that brings the restart
// panel and a new layout.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/camera_crop.h"
#include "app/scene_numbers.h"
#include "engine/anim/animation.h"
#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "games/choice/chisla_game_controller.h"
#include "games/choice/chislo.h"
#include "games/choice/chislo_image_controller.h"
#include "level/level_canvas_controller.h"

namespace {

constexpr int kLevel2 = vetrik::scenes::kFirstLevel + 1;
constexpr const char* kGame = "/ChislaGame";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class RealNumbers : public game_test::GameTest {
 protected:
  RealNumbers() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  vetrik::ChislaGameController& game() { return *h.component<vetrik::ChislaGameController>(kGame); }
  bool rules_ready() { return active("/LevelMainCanvas/PravilaGamePanel") && canvas().PravilaIsReady(); }
  // Reads the dialogue as a child does who presses Space every few frames, until the condition holds.
  bool read_dialogue_until(const std::function<bool()>& done, int max_frames = 60 * 120) {
    for (int frame = 0; frame < max_frames; frame += 12) {
      if (done()) return true;
      h.press_key(engine::Key::Space);
      h.step(10);
    }
    return done();
  }
  // Closes the rules with Return once they may be closed.
  void close_rules() {
    ASSERT_TRUE(step_until([&] { return rules_ready(); }));
    h.press_key(engine::Key::Return);
    ASSERT_FALSE(active("/LevelMainCanvas/PravilaGamePanel"));
  }
  // Level 2 up to its numbers game being playable. When the level's games are put in order, the
  // games before this one are played here.
  void reach_the_numbers() {
    ASSERT_NO_FATAL_FAILURE(load(kLevel2));
    ASSERT_TRUE(read_dialogue_until([&] { return active(kGame) && rules_ready(); })) << "the numbers' rules never came";
    close_rules();
  }
  // The tiles from the smallest number to the largest.
  std::vector<engine::SceneObject*> tiles_in_order() {
    std::vector<engine::SceneObject*> out(game().chisla_image().size());
    for (engine::SceneObject* tile : game().chisla_image())
      out.at(static_cast<std::size_t>(tile->get_component<vetrik::ChisloImageController>()->Chislo()->Index())) = tile;
    return out;
  }
  std::string picture(engine::SceneObject& tile) { return tile.child(1)->get_component<engine::Image>()->sprite()->path(); }
};

TEST_F(RealNumbers, TheTilesTappedFromOneToTenWinAndTheClosingDialogueLeadsToTheAward) {
  ASSERT_NO_FATAL_FAILURE(reach_the_numbers());
  const auto tiles = tiles_in_order();
  ASSERT_EQ(tiles.size(), 6u);
  const std::vector<std::string> numbers = {"1", "2", "4", "5", "9", "10"};
  for (std::size_t rank = 0; rank < tiles.size(); ++rank) {
    SCOPED_TRACE(rank);
    EXPECT_EQ(picture(*tiles[rank]), "pictures/games/numbers/number_" + numbers[rank] + ".svg");
    ASSERT_TRUE(h.tap(tiles[rank]->path()));
    EXPECT_EQ(tiles[rank]->get_component<engine::Image>()->color(), vetrik::ChislaGameController::kColorPrav);
    h.step(20);
  }
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 0);
  ASSERT_TRUE(read_dialogue_until([&] { return active("/LevelMainCanvas/EndGamePanel"); }))
      << "the closing dialogue never led to the award";
  h.step_seconds(4.0f);
  EXPECT_EQ(h.store().get("Level2", -1), 3);
}

TEST_F(RealNumbers, OneTapOutOfOrderBringsTheRestartPanelAndConfirmingLaysTheNumbersAgain) {
  ASSERT_NO_FATAL_FAILURE(reach_the_numbers());
  auto tiles = tiles_in_order();
  ASSERT_TRUE(h.tap(tiles[0]->path()));
  h.step(20);
  // The four before the two.
  ASSERT_TRUE(h.tap(tiles[2]->path()));
  EXPECT_TRUE(tiles[2]->child(0)->get_component<engine::Animation>()->is_playing("NePravOtvet2"));
  ASSERT_TRUE(step_until([&] { return active(kRestart); }));
  EXPECT_FALSE(active(kGame));
  EXPECT_EQ(canvas().KolOshibok(), 1);

  ASSERT_TRUE(h.tap("RestartButton"));
  h.step();
  EXPECT_TRUE(active(kGame));
  EXPECT_TRUE(canvas().EstRestart());
  close_rules();
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "0/1");
  for (engine::SceneObject* tile : game().chisla_image())
    EXPECT_EQ(tile->get_component<engine::Image>()->color(), engine::Color{}) << tile->path();
  tiles = tiles_in_order();
  for (engine::SceneObject* tile : tiles) {
    ASSERT_TRUE(h.tap(tile->path()));
    h.step(5);
  }
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 1);
}

}  // namespace
