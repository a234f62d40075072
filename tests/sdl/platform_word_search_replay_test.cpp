// Level 2's word search played by the program offscreen from a hand-written replay: a drag that
// spells nothing, every word dragged out, the closing sentence and the award of three stars.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformWordSearchReplay, EveryWordDraggedOutWinsLevel2WithThreeStars) {
  test::TempDir dir("word-search");
  std::filesystem::create_directories(dir / "data");
  const auto r = test::run_program({"--headless", "--size", "640x360", "--replay", VETRIK_TEST_DATA "/sdl/replays/word_search.txt",
                                    "--data-dir", (dir / "data").string(), "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string store = test::read_text(dir / "data" / "store.txt");
  EXPECT_NE(store.find("Level2 3"), std::string::npos) << store;
  const std::string dump = test::read_text(dir / "dump.yaml");
  const auto third_star = dump.find("path: \"/LevelMainCanvas/EndGamePanel/Panel/GoldLogo3\"");
  ASSERT_NE(third_star, std::string::npos) << "the run did not end at the award";
  EXPECT_NE(dump.find("pictures/screens/star_full.svg", third_star), std::string::npos) << "the third star is not won";
}

}  // namespace
}  // namespace engine
