// The numbers game of level 2 as a child meets it, from the real content through the headless
// harness: the level opened at the game, the rules closed, the tiles tapped from the smallest number
// to the largest up to the dialogue before the memory cards, and the one mistake that brings the
// restart panel and a new layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/camera_crop.h"
#include "engine/anim/animation.h"
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/level2_play.h"
#include "games/choice/chisla_game_controller.h"
#include "level/level_canvas_controller.h"

namespace {

constexpr const char* kGame = "/ChislaGame";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class RealNumbers : public game_test::GameTest {
 protected:
  RealNumbers() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  vetrik::ChislaGameController& game() { return *h.component<vetrik::ChislaGameController>(kGame); }
  // Level 2 opened at its numbers game, on to the game being playable.
  void reach_the_numbers() {
    ASSERT_TRUE(level2_play::reach(h, level2_play::Game::Numbers)) << "the numbers' rules never came";
  }
  std::vector<engine::SceneObject*> tiles_in_order() { return level2_play::tiles_in_order(h); }
  std::string picture(engine::SceneObject& tile) { return tile.child(1)->get_component<engine::Image>()->sprite()->path(); }
};

TEST_F(RealNumbers, TheTilesTappedFromOneToTenWinAndTheLevelGoesOnToTheMemoryCards) {
  ASSERT_NO_FATAL_FAILURE(reach_the_numbers());
  const auto tiles = tiles_in_order();
  ASSERT_EQ(tiles.size(), 6u);
  const std::vector<std::string> numbers = {"1", "2", "4", "5", "9", "10"};
  for (std::size_t rank = 0; rank < tiles.size(); ++rank) {
    SCOPED_TRACE(rank);
    EXPECT_EQ(picture(*tiles[rank]), "pictures/games/numbers/number_" + numbers[rank] + ".svg");
    ASSERT_TRUE(h.tap(tiles[rank]->path()));
    EXPECT_EQ(tiles[rank]->get_component<engine::Image>()->color(), game().ColorPrav());
    h.step(20);
  }
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 0);
  EXPECT_TRUE(active("/MemoryDialoguePanel"));
  EXPECT_TRUE(level2_play::start_game(h, level2_play::Game::Memory)) << "the memory cards never came";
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
  // The one mistake allowed is said as one.
  EXPECT_TRUE(active(std::string(kRestart) + "/Panel/MessageOshibka"));
  EXPECT_FALSE(active(std::string(kRestart) + "/Panel/MessageOshibki"));

  ASSERT_TRUE(h.tap("RestartButton"));
  h.step();
  EXPECT_TRUE(active(kGame));
  EXPECT_TRUE(canvas().EstRestart());
  ASSERT_TRUE(panel_play::close_rules(h));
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
