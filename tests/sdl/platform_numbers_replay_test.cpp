// Level 2's numbers game as a hand-written replay played by the program offscreen: the dialogue read,
// the tiles tapped by name from 1 to 10, the closing dialogue and three stars stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformNumbersReplay, TheTilesTappedInOrderWinLevel2WithThreeStars) {
  test::TempDir dir("numbers-replay");
  std::filesystem::create_directories(dir / "data");
  const auto r = test::run_program({"--headless", "--size", "640x360", "--replay", VETRIK_TEST_DATA "/sdl/replays/numbers.txt",
                                    "--data-dir", (dir / "data").string(), "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string store = test::read_text(dir / "data" / "store.txt");
  EXPECT_NE(store.find("Level2 3"), std::string::npos) << store;
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_NE(dump.find("path: \"/LevelMainCanvas/EndGamePanel/Panel/GoldLogo3\"\n    active: true"), std::string::npos)
      << "the run did not end at the award with three stars";
}

}  // namespace
}  // namespace engine
