// Finding Vetrik under the snow as a hand-written replay played by the program offscreen, on a copy
// of the content whose level 1 is the game's trial level: one wrong heap by a tap, Vetrik's heap by
// the arrow key and Return, and the closing dialogue begun.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformFindVetrikReplay, AWrongHeapByTapAndVetriksByKeyEndInTheClosingDialogue) {
  test::TempDir dir("find-vetrik");
  const auto content = dir / "content";
  std::filesystem::copy(VETRIK_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(VETRIK_TEST_DATA "/game/find/find_level.yaml", content / "scenes/find_level.yaml");
  std::string build = test::read_text(content / "build.yaml");
  build.replace(build.find("scenes/level1.yaml"), std::string("scenes/level1.yaml").size(), "scenes/find_level.yaml");
  dir.write("content/build.yaml", build);
  std::filesystem::create_directories(dir / "data");
  const auto r = test::run_program({"--headless", "--size", "640x360", "--content", content.string(), "--replay",
                                    VETRIK_TEST_DATA "/sdl/replays/find_vetrik.txt", "--data-dir", (dir / "data").string(),
                                    "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_NE(dump.find("path: \"/NaitiVetrikaGamePanel\"\n    active: false"), std::string::npos) << "the game did not end";
  EXPECT_NE(dump.find("path: \"/EndDialoguePanel\"\n    active: true"), std::string::npos)
      << "the closing dialogue did not come";
  EXPECT_EQ(dump.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos)
      << "the game was lost";
}

}  // namespace
}  // namespace engine
