// The minerals game of level 1 as a hand-written replay played by the program offscreen, the level
// opened at the game: one wrong link, a link made with the arrow keys and Return, the six right links
// that win, and the dialogue before the differences begun with no line left. The replay names the
// slots of seed 1's deal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform_test_support.h"

namespace engine {
namespace {

// The dump of the replay played up to the frame given (to its end without one).
std::string dump_at(const std::string& frames = {}) { return test::replay_dump("minerals.txt", frames); }
using test::object_in;

TEST(PlatformMineralsReplay, OneWrongLinkAndSixRightOnesByDragAndByKeyEndInTheDifferencesDialogue) {
  // Once peat is linked by the keys: three right links, and the wrong one counted.
  const std::string during = dump_at("490");
  EXPECT_NE(object_in(during, "/PolezIskopGame").find("_currLines: 3"), std::string::npos)
      << "the link by the keys was not made";
  EXPECT_NE(object_in(during, "/LevelMainCanvas/OshibkiPanel/KolvoText").find("_text: \"1/2\""), std::string::npos)
      << "the wrong link was not counted as one mistake";

  const std::string dump = dump_at();
  EXPECT_NE(dump.find("path: \"/PolezIskopGame\"\n    active: false"), std::string::npos) << "the game did not end";
  EXPECT_NE(object_in(dump, "/PolezIskopGame").find("_currLines: 6"), std::string::npos)
      << "the game did not count six right links";
  EXPECT_NE(dump.find("path: \"/DifferencesDialoguePanel\"\n    active: true"), std::string::npos)
      << "the dialogue before the differences did not follow";
  EXPECT_EQ(dump.find("LinePolezIskop"), std::string::npos) << "a link line is left";
  EXPECT_EQ(dump.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos)
      << "the game was lost";
}

}  // namespace
}  // namespace engine
