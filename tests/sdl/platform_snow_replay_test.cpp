// Finding Vetrik under the snow in the real level 1, as a hand-written replay played by the program
// offscreen: the lemming's heap by a tap and the fox's by the arrow keys and Return, both misses, then
// Vetrik's heap by the keys with the last tap, and the dialogue before the minerals begun.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

// Whether the dump shows the object at that path as active (or not).
bool shown(const std::string& dump, const std::string& path, bool active = true) {
  return dump.find("path: \"" + path + "\"\n    active: " + (active ? "true" : "false")) != std::string::npos;
}

TEST(PlatformSnowReplay, TwoMissesByTapAndKeyThenVetrikByKeyEndInTheDialogueAfterTheGame) {
  test::TempDir dir("snow");
  std::filesystem::create_directories(dir / "data");
  const auto r = test::run_program({"--headless", "--size", "640x360", "--replay", VETRIK_TEST_DATA "/sdl/replays/snow.txt",
                                    "--data-dir", (dir / "data").string(), "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_TRUE(shown(dump, "/NaitiVetrikaGamePanel/Sneg1/Vetrik")) << "Vetrik was not found under the leftmost heap";
  EXPECT_TRUE(shown(dump, "/NaitiVetrikaGamePanel/Sneg4/Lemming")) << "the tapped miss did not show the lemming";
  EXPECT_TRUE(shown(dump, "/NaitiVetrikaGamePanel/Sneg2/Fox")) << "the keys' miss did not show the fox";
  for (const char* hidden : {"/NaitiVetrikaGamePanel/Sneg5/Owl", "/NaitiVetrikaGamePanel/Sneg6/Calf"})
    EXPECT_TRUE(shown(dump, hidden, false)) << hidden << " was opened: more than three taps, or others than the replay's";
  EXPECT_TRUE(shown(dump, "/NaitiVetrikaGamePanel", false)) << "the game did not end";
  EXPECT_TRUE(shown(dump, "/MineralsDialoguePanel")) << "the dialogue after the game did not come";
  EXPECT_TRUE(shown(dump, "/LevelMainCanvas/RestartGamePanel", false)) << "the game was lost";
}

}  // namespace
}  // namespace engine
