// Level 2's numbers game as a replay played by the program offscreen, the level opened at the game:
// the tiles tapped by name from 1 to 10, and the dialogue before the memory cards begun.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformNumbersReplay, TheTilesTappedInOrderWinAndTheMemoryDialogueFollows) {
  test::TempDir dir("numbers-replay");
  std::filesystem::create_directories(dir / "data");
  const auto r = test::run_program({"--headless", "--size", "640x360", "--replay", VETRIK_TEST_DATA "/sdl/replays/numbers.txt",
                                    "--data-dir", (dir / "data").string(), "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_NE(dump.find("path: \"/ChislaGame\"\n    active: false"), std::string::npos) << "the game did not end";
  EXPECT_NE(dump.find("path: \"/MemoryDialoguePanel\"\n    active: true"), std::string::npos)
      << "the dialogue before the memory cards did not come";
  EXPECT_EQ(dump.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos)
      << "the game was lost";
}

}  // namespace
}  // namespace engine
