// The gas path of level 3 as a replay played by the program offscreen, the level opened at the game:
// a wrong way laid by drags, a tile carried by the keys onto a taken place and home, the way put
// right by a drag and the keys, and the dialogue after it begun. The replay names the tiles
// of seed 1's deal.
#include <gtest/gtest.h>

#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformGasPathReplay, AWrongWayPutRightByDragsAndKeysEndsInTheDialogueAfterIt) {
  const std::string dump = test::replay_dump("gaspath.txt");
  EXPECT_TRUE(test::shown(dump, "/PutGazaGame", false)) << "the gas path did not end";
  EXPECT_TRUE(test::shown(dump, "/BuilderDialoguePanel")) << "the dialogue after it did not come";
  EXPECT_FALSE(test::shown(dump, "/LevelMainCanvas/RestartGamePanel")) << "the game was lost";
}

}  // namespace
}  // namespace engine
