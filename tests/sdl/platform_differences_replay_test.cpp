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

// The frame before the replay's last tap.
constexpr const char* kBeforeLastTap = "811";

using test::object_in;

bool shown(const std::string& dump, int index) {
  for (const char* side : {"Left", "Right"})
    if (object_in(dump, std::string("/NaitiOtlichiiaGame/") + side + "/Otlichie" + std::to_string(index))
            .find("_color: [1, 1, 1, 1]") == std::string::npos)
      return false;
  return true;
}

TEST(PlatformDifferencesReplay, TwoTapsWithoutAFindAndOneByTheKeysStillWinIntoTheMazeDialogue) {
  const std::string halfway = test::replay_dump("differences.txt", kBeforeLastTap);
  EXPECT_NE(object_in(halfway, "/LevelMainCanvas/OshibkiPanel/KolvoText").find("_text: \"6/8\""), std::string::npos)
      << "not six taps counted";
  for (int i : {1, 2, 3, 5}) EXPECT_TRUE(shown(halfway, i)) << "the difference " << i << " was not found";
  EXPECT_FALSE(shown(halfway, 4)) << "four finds in six taps: the miss and the repeated tap found nothing";
  EXPECT_NE(object_in(halfway, "/NaitiOtlichiiaGame/Ramka").find("active: true"), std::string::npos)
      << "the arrow keys never showed the cursor";

  const std::string end = test::replay_dump("differences.txt");
  EXPECT_NE(object_in(end, "/NaitiOtlichiiaGame").find("active: false"), std::string::npos) << "the game did not end";
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(shown(end, i)) << i;
  EXPECT_NE(object_in(end, "/MazeDialoguePanel").find("active: true"), std::string::npos)
      << "the dialogue before the maze did not come";
  EXPECT_NE(object_in(end, "/LevelMainCanvas/RestartGamePanel").find("active: false"), std::string::npos)
      << "the game was lost";
}

}  // namespace
}  // namespace engine
