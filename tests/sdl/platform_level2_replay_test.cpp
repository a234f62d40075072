// The whole of level 2 as a replay played by the program offscreen, from a store where level 1 is
// finished: the level selection, the tile of level 2, every dialogue and game in order with one
// mistake in the molecule and one in the memory cards, the quiz, the closing dialogue and the award
// of two logos for the two mistakes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/key_value_store.h"
#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformLevel2Replay, TheLevelPlayedFromItsTileEndsAtTheAwardForItsMistakes) {
  test::TempDir dir("level2");
  std::filesystem::create_directories(dir / "data");
  ASSERT_TRUE(KeyValueStore(dir / "data" / "store.txt").set("Level1", 3));
  const auto r = test::run_program({"--headless", "--size", "640x360", "--replay", VETRIK_TEST_DATA "/sdl/replays/level2.txt",
                                    "--data-dir", (dir / "data").string(), "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  KeyValueStore store(dir / "data" / "store.txt");
  EXPECT_EQ(store.get("Level2"), 2) << "not the award of the two games' mistakes";
  EXPECT_EQ(store.get("Level1"), 3);
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_NE(dump.find("path: \"/LevelMainCanvas/EndGamePanel\"\n    active: true"), std::string::npos)
      << "the run did not end at the award";
}

}  // namespace
}  // namespace engine
