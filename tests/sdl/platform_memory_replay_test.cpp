// The memory cards of level 2 as a replay played by the program offscreen, the level opened at the
// game: the cards turned by the arrow keys and Return and by taps, one mistake, every pair found and
// the dialogue before the word search begun. The replay names the cards of seed 1's deal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformMemoryReplay, TheCardsPlayedByKeyAndByTapEndInTheWordSearchDialogue) {
  const std::string dump = test::replay_dump("memory.txt");
  EXPECT_NE(dump.find("path: \"/MemoryGame\"\n    active: false"), std::string::npos) << "the memory cards did not end";
  EXPECT_NE(dump.find("path: \"/WordsDialoguePanel\"\n    active: true"), std::string::npos)
      << "the dialogue before the word search did not come";
  EXPECT_EQ(dump.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos)
      << "the game was lost";
}

}  // namespace
}  // namespace engine
