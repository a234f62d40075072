// The whole path of a new game, as a replay file played by the program offscreen: the logo, the
// title screen, a new game from the menu, the picture story, level 1's four games and its quiz won
// without a mistake, the award, and the level selection. The start was recorded with --record and
// level 1's steps written by hand; when the content of these scenes changes its timing, write them
// again (README, "Replays").
//
// whole_path_dump.yaml is the scene tree the path ends with. Write it again (the command in the test
// below) only together with the replay, or when the level selection's content changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformWholePathReplay, ANewGamePlayedThroughStoresThreeStarsAndEndsAtTheLevelSelection) {
  test::TempDir dir("whole-path");
  std::filesystem::create_directories(dir / "data");
  const auto r = test::run_program({"--headless", "--size", "640x360", "--replay", VETRIK_TEST_DATA "/sdl/replays/whole_path.txt",
                                    "--data-dir", (dir / "data").string(), "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string store = test::read_text(dir / "data" / "store.txt");
  EXPECT_NE(store.find("Level1 3"), std::string::npos) << store;
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_NE(dump.find("path: \"/VyborLevelCanvas\""), std::string::npos) << "the run did not end at the level selection";
  EXPECT_NE(dump.find("pictures/screens/stars_3.svg"), std::string::npos) << "level 1 does not show three stars";
  // Made with: vetrik --headless --data-dir "$(mktemp -d)" --replay tests/data/sdl/replays/whole_path.txt
  //            --dump tests/data/sdl/replays/whole_path_dump.yaml
  EXPECT_TRUE(dump == test::read_text(VETRIK_TEST_DATA "/sdl/replays/whole_path_dump.yaml"))
      << "the replay ends in another state than it did before (diff the dump of this run with whole_path_dump.yaml)";
}

}  // namespace
}  // namespace engine
