// Level 2's numbers game as a replay played by the program offscreen, the level opened at the game:
// the tiles tapped by name from 1 to 10, and the dialogue before the memory cards begun.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformNumbersReplay, TheTilesTappedInOrderWinAndTheMemoryDialogueFollows) {
  const std::string dump = test::replay_dump("numbers.txt");
  EXPECT_NE(dump.find("path: \"/ChislaGame\"\n    active: false"), std::string::npos) << "the game did not end";
  EXPECT_NE(dump.find("path: \"/MemoryDialoguePanel\"\n    active: true"), std::string::npos)
      << "the dialogue before the memory cards did not come";
  EXPECT_EQ(dump.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos)
      << "the game was lost";
}

}  // namespace
}  // namespace engine
