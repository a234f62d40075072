// The pipeline builder of level 3 from the real content, through the headless harness: the level
// opened at the game and its rules closed; the pieces dragged onto their places for the dialogue
// after it, the keys alone to the same end, and the minute left to run out for the restart
// panel and a fresh deal, won after it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/camera_crop.h"
#include "engine/ui/image.h"
#include "game/builder_play.h"
#include "game/game_test.h"
#include "game/level3_play.h"
#include "level/level_canvas_controller.h"

namespace {

namespace bp = builder_play;

// Plays whole games in the live scene and judges them by the panels, pictures and counters they
// leave behind. GoogleTest builds a new fixture for each test, so every run begins with SetUp()
// opening the game, and a fatal failure there keeps the test body from running. The builder_play
// helpers make the moves, numbering pieces from 1, and canvas() and lit() read the result.
class RealBuilder : public game_test::GameTest {
 protected:
  RealBuilder() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }
  void SetUp() override { ASSERT_TRUE(level3_play::reach(h, bp::kGame)) << "the pipeline builder never took input"; }

  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  bool lit() {
    // The threshold just under 1 spares an exact float comparison, while a picture at half alpha
    // still counts as unlit.
    return object(std::string(bp::kGame) + "/Gorod/Okna").get_component<engine::Image>()->color().a > 0.99f;
  }
};

TEST_F(RealBuilder, EveryPieceDraggedOntoItsPlaceLightsTheTownAndLeadsToTheDialogueAfterIt) {
  ASSERT_EQ(bp::places(h), 6);
  std::set<std::string> pictures;
  for (int k = 1; k <= 6; ++k) {
    ASSERT_NE(bp::piece(h, k), nullptr) << k;
    pictures.insert(bp::piece(h, k)->StrGazImage()->Image()->path());
  }
  EXPECT_EQ(pictures.size(), 6u);
  EXPECT_EQ(bp::piece(h, 1)->StrGazImage()->Image()->path(), "pictures/games/builder/valve.svg");
  EXPECT_EQ(bp::piece(h, 6)->StrGazImage()->Image()->path(), "pictures/games/builder/station.svg");
  EXPECT_NE(bp::arrangement(h), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(lit());

  // Stops at piece 5: once five of the six are on their own places, the only place left for piece
  // 6 is its own. A piece the deal already left at home is not dragged.
  for (int k = 1; k < 6; ++k) {
    if (!bp::on_own_place(h, k)) {
      ASSERT_TRUE(bp::put(h, k)) << k;
    }
  }
  h.step_seconds(0.6f);
  EXPECT_TRUE(lit()) << "the town's windows light when the pipe is whole";
  ASSERT_TRUE(step_until([&] { return !active(bp::kGame); }, 300));
  EXPECT_FALSE(active(bp::kRestart));
  EXPECT_TRUE(active("/PuzzleDialoguePanel"));
  EXPECT_EQ(canvas().KolOshibok(), 0);
  EXPECT_FALSE(canvas().EstRestart());
}

TEST_F(RealBuilder, TheKeysAloneBuildTheWholePipe) {
  ASSERT_TRUE(bp::win_by_keys(h));
  EXPECT_TRUE(active("/PuzzleDialoguePanel"));
  EXPECT_EQ(canvas().KolOshibok(), 0);
}

TEST_F(RealBuilder, TheMinuteRunningOutBringsTheRestartAndAFreshDealIsWonAfterIt) {
  ASSERT_TRUE(bp::put(h, 1) || bp::on_own_place(h, 1));
  ASSERT_TRUE(bp::lose(h)) << "the restart panel never came";
  EXPECT_FALSE(active(bp::kGame));
  EXPECT_TRUE(active("/LevelMainCanvas/RestartGamePanel/Panel/MessageVremia")) << "the restart says the time ran out";
  ASSERT_TRUE(h.tap("RestartButton"));
  ASSERT_TRUE(step_until([&] { return panel_play::rules_ready(h); }, 60 * 6));
  EXPECT_EQ(bp::game(h).EndGameCount(), 0);
  for (std::size_t j = 0; j < bp::game(h).StrGazImagesGOList().size(); ++j) {
    // Tile and place are paired by list index, and the offsets on both axes are added: 0.004 and
    // 0.005 pass, 0.006 and 0.006 do not.
    const engine::Vec2 d =
        bp::game(h).StrGazImagesGOList()[j]->world_position() - bp::game(h).StrGazPlacesGOList()[j]->world_position();
    EXPECT_LT(std::fabs(d.x) + std::fabs(d.y), 0.01f) << "tile " << j + 1 << " dealt onto place " << j + 1;
  }
  // Lying squarely on the places says nothing about the order, so the deal is also checked for not
  // being solved already.
  EXPECT_NE(bp::arrangement(h), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(panel_play::close_rules(h));
  ASSERT_TRUE(step_until([&] { return !bp::game(h).DoNot(); }, 60 * 6));
  ASSERT_TRUE(bp::win(h));
  // The restart stays on record after the win, unlike in a run won at the first try.
  EXPECT_TRUE(canvas().EstRestart());
  EXPECT_TRUE(active("/PuzzleDialoguePanel"));
}

}  // namespace
