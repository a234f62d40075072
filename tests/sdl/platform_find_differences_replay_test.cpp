// The find-the-differences game as a replay played by the program offscreen, in its trial level put
// in level 1's place in a copy of the content: a miss, a found difference tapped again, every
// difference found with taps to spare, and the closing dialogue begun.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformFindDifferencesReplay, EveryDifferenceFoundLeadsToTheClosingDialogue) {
  test::TempDir dir("find_differences");
  const auto content = dir / "content";
  std::filesystem::copy(VETRIK_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(VETRIK_TEST_DATA "/game/find_differences/find_differences_level.yaml",
                             content / "scenes/find_differences_level.yaml");
  std::string build = test::read_text(content / "build.yaml");
  const std::string level1 = "scenes/level1.yaml";
  build.replace(build.find(level1), level1.size(), "scenes/find_differences_level.yaml");
  dir.write("content/build.yaml", build);
  std::filesystem::create_directories(dir / "data");

  const auto r = test::run_program({"--headless", "--size", "640x360", "--content", content.string(), "--replay",
                                    VETRIK_TEST_DATA "/sdl/replays/find_differences.txt", "--data-dir",
                                    (dir / "data").string(), "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_NE(dump.find("path: \"/NaitiOtlichiiaGame\"\n    active: false"), std::string::npos) << "the game did not end";
  EXPECT_NE(dump.find("path: \"/EndDialoguePanel\"\n    active: true"), std::string::npos)
      << "the closing dialogue did not come";
  EXPECT_EQ(dump.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos)
      << "the game was lost";
}

}  // namespace
}  // namespace engine
