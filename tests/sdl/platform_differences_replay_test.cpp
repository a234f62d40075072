// Find the differences in level 1 as a hand-written replay played by the program offscreen on the
// real content, the level opened at the game: a miss, a found difference tapped again and one
// found by the keys; halfway, six taps have found four differences, and at the end all five are
// found with a tap to spare and the dialogue before the maze has begun.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform_test_support.h"

namespace engine {
namespace {

constexpr const char* kReplay = VETRIK_TEST_DATA "/sdl/replays/differences.txt";
// The frame before the replay's last tap.
constexpr const char* kBeforeLastTap = "811";

// An object's entry in a scene dump: its path line up to the next object's.
std::string entry(const std::string& dump, const std::string& path) {
  const std::string head = "  - path: \"" + path + "\"\n";
  const auto at = dump.find(head);
  if (at == std::string::npos) return {};
  return dump.substr(at, dump.find("\n  - path: ", at + head.size()) - at);
}
bool shown(const std::string& dump, int index) {
  for (const char* side : {"Left", "Right"})
    if (entry(dump, std::string("/NaitiOtlichiiaGame/") + side + "/Otlichie" + std::to_string(index))
            .find("_color: [1, 1, 1, 1]") == std::string::npos)
      return false;
  return true;
}

std::string play(const test::TempDir& dir, const std::string& name, std::vector<std::string> frames = {}) {
  std::vector<std::string> args = {"--headless", "--size", "640x360", "--replay", kReplay, "--data-dir",
                                   (dir / "data").string(), "--dump", (dir / name).string()};
  args.insert(args.end(), frames.begin(), frames.end());
  const auto r = test::run_program(args);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  return test::read_text(dir / name);
}

TEST(PlatformDifferencesReplay, TwoTapsWithoutAFindAndOneByTheKeysStillWinIntoTheMazeDialogue) {
  test::TempDir dir("differences");
  std::filesystem::create_directories(dir / "data");

  const std::string halfway = play(dir, "halfway.yaml", {"--frames", kBeforeLastTap});
  EXPECT_NE(entry(halfway, "/LevelMainCanvas/OshibkiPanel/KolvoText").find("_text: \"6/8\""), std::string::npos)
      << "not six taps counted";
  for (int i : {1, 2, 3, 5}) EXPECT_TRUE(shown(halfway, i)) << "the difference " << i << " was not found";
  EXPECT_FALSE(shown(halfway, 4)) << "four finds in six taps: the miss and the repeated tap found nothing";
  EXPECT_NE(entry(halfway, "/NaitiOtlichiiaGame/Ramka").find("active: true"), std::string::npos)
      << "the arrow keys never showed the cursor";

  const std::string end = play(dir, "end.yaml");
  EXPECT_NE(entry(end, "/NaitiOtlichiiaGame").find("active: false"), std::string::npos) << "the game did not end";
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(shown(end, i)) << i;
  EXPECT_NE(entry(end, "/MazeDialoguePanel").find("active: true"), std::string::npos)
      << "the dialogue before the maze did not come";
  EXPECT_NE(entry(end, "/LevelMainCanvas/RestartGamePanel").find("active: false"), std::string::npos)
      << "the game was lost";
}

}  // namespace
}  // namespace engine
