// The picture puzzle of level 3 as a replay played by the program offscreen, the level opened at the
// game: pieces dragged from the list and by the keys, one left loose and put home last, the list
// scrolled by its button, the whole picture shown and put away; the picture whole and the dialogue
// after it begun. The replay names the pieces of seed 1's deal.
#include <gtest/gtest.h>

#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformPuzzleReplay, ThePiecesDraggedAndCarriedByKeyEndInTheDialogueAfterIt) {
  const std::string dump = test::replay_dump("puzzle.txt");
  EXPECT_TRUE(test::shown(dump, "/PuzzleGamePanel", false)) << "the puzzle did not end";
  EXPECT_TRUE(test::shown(dump, "/RebusDialoguePanel")) << "the dialogue after it did not come";
  EXPECT_FALSE(test::shown(dump, "/LevelMainCanvas/RestartGamePanel")) << "the game was lost";
  EXPECT_NE(test::object_in(dump, "/PuzzleGamePanel").find("_endGame: 12"), std::string::npos)
      << "not every piece was put on its place";
}

}  // namespace
}  // namespace engine
