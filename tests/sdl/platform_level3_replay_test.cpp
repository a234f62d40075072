// The whole of level 3 as a replay played by the program offscreen, from a store where levels 1 and 2
// are finished: the level selection, the tile of level 3, every dialogue and game in order with one
// mistake in the pipeline choice and one in the gas path, the builder, the puzzle, the rebuses, the
// quiz, the closing dialogue and the award of two logos for the two mistakes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/key_value_store.h"
#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformLevel3Replay, TheLevelPlayedFromItsTileEndsAtTheAwardForItsMistakes) {
  test::TempDir dir("level3");
  std::filesystem::create_directories(dir / "data");
  {
    KeyValueStore seed(dir / "data" / "store.txt");
    ASSERT_TRUE(seed.set("Level1", 3));
    ASSERT_TRUE(seed.set("Level2", 3));
  }
  const auto r = test::run_program({"--headless", "--size", "640x360", "--replay", VETRIK_TEST_DATA "/sdl/replays/level3.txt",
                                    "--data-dir", (dir / "data").string(), "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  KeyValueStore store(dir / "data" / "store.txt");
  EXPECT_EQ(store.get("Level3"), 2) << "not the award of the two games' mistakes";
  EXPECT_EQ(store.get("Level1"), 3);
  EXPECT_EQ(store.get("Level2"), 3);
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_TRUE(test::shown(dump, "/LevelMainCanvas/EndGamePanel")) << "the run did not end at the award";
}

}  // namespace
}  // namespace engine
