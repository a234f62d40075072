// The picture puzzle of level 3 from the real content, through the headless harness, the level opened
// at the game: every piece dragged from the list onto its place wins and the level goes on to the
// next game; the same with the keys alone; the three minutes running out bring the restart panel, and
// confirming it deals a new picture, all its pieces in the list again.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/camera_crop.h"
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/level3_play.h"
#include "game/puzzle_play.h"
#include "level/level_canvas_controller.h"

namespace {

using puzzle_play::kGame;

constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class RealPuzzle : public game_test::GameTest {
 protected:
  RealPuzzle() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  vetrik::PuzzleGameController& game() { return puzzle_play::game(h); }
  void reach_the_puzzle() {
    ASSERT_TRUE(level3_play::reach(h, kGame)) << "the puzzle never took input";
    ASSERT_EQ(game().PuzzleSpites().size(), 12u);
  }
};

TEST_F(RealPuzzle, EveryPieceOnItsPlaceWinsAndTheLevelGoesOn) {
  ASSERT_NO_FATAL_FAILURE(reach_the_puzzle());
  // Every piece is cut from the picture chosen, in the list, and the frame holds none yet.
  for (engine::SceneObject* o : game().PuzzleSpites()) {
    EXPECT_EQ(o->get_component<engine::Image>()->sprite()->texture(), game().PuzzleImage()->texture());
    EXPECT_TRUE(puzzle_play::piece(o)->EstVSpiske());
  }
  ASSERT_TRUE(puzzle_play::win(h));
  EXPECT_TRUE(active("/RebusDialoguePanel"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_FALSE(canvas().EstRestart());
}

TEST_F(RealPuzzle, TheKeysAlonePutThePictureTogether) {
  ASSERT_NO_FATAL_FAILURE(reach_the_puzzle());
  ASSERT_TRUE(puzzle_play::win_with_keys(h));
  EXPECT_TRUE(active("/RebusDialoguePanel"));
}

TEST_F(RealPuzzle, TheTimeRunningOutRestartsTheGameWithANewDeal) {
  ASSERT_NO_FATAL_FAILURE(reach_the_puzzle());
  engine::SceneObject* first = puzzle_play::top_in_view(h);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(puzzle_play::place(h, *first));
  EXPECT_EQ(game().EndGameCount(), 1);
  h.step_seconds(170);
  EXPECT_TRUE(active(kGame)) << "the game ended before its three minutes";
  ASSERT_TRUE(step_until([&] { return active(kRestart); }, 60 * 20));
  EXPECT_FALSE(active(kGame));
  ASSERT_TRUE(h.tap("RestartButton"));
  h.step();
  EXPECT_TRUE(canvas().EstRestart());
  ASSERT_TRUE(panel_play::close_rules(h));
  ASSERT_TRUE(step_until([&] { return !game().DoNot(); }, 60 * 6));
  EXPECT_EQ(game().EndGameCount(), 0);
  ASSERT_EQ(game().PuzzleSpites().size(), 12u);
  std::set<std::string> names;
  for (engine::SceneObject* o : game().PuzzleSpites()) {
    EXPECT_TRUE(puzzle_play::piece(o)->EstVSpiske());
    EXPECT_FALSE(puzzle_play::piece(o)->EstPrav());
    names.insert(o->name());
  }
  EXPECT_EQ(names.size(), 12u);
  EXPECT_EQ(puzzle_play::in_list(h).size(), 12u);
  ASSERT_TRUE(puzzle_play::win(h));
  EXPECT_TRUE(active("/RebusDialoguePanel"));
}

}  // namespace
