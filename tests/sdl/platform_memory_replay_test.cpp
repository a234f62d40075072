// The memory cards of level 2 as a hand-written replay played by the program offscreen: the opening
// dialogue, the cards turned by taps and by the arrow keys and Return, one mistake, every pair found
// and the closing dialogue begun. The replay names the cards of seed 1's deal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformMemoryReplay, TheCardsPlayedByTapAndByKeyEndInTheClosingDialogue) {
  test::TempDir dir("memory");
  std::filesystem::create_directories(dir / "data");
  const auto r = test::run_program({"--headless", "--size", "640x360", "--replay", VETRIK_TEST_DATA "/sdl/replays/memory.txt",
                                    "--data-dir", (dir / "data").string(), "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_NE(dump.find("path: \"/MemoryGame\"\n    active: false"), std::string::npos) << "the memory cards did not end";
  EXPECT_NE(dump.find("path: \"/EndDialoguePanel\"\n    active: true"), std::string::npos)
      << "the closing dialogue did not come";
  EXPECT_EQ(dump.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos)
      << "the game was lost";
}

}  // namespace
}  // namespace engine
