// The gas molecule of level 2, as a hand-written replay played by the program offscreen: a right
// link, a wrong one, and the three links that win; the dialogue before the numbers follows and no
// line is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformMoleculeReplay, FourRightLinksAndOneWrongEndTheGameWithItsLinesGone) {
  const std::string dump = test::replay_dump("molecule.txt");
  EXPECT_NE(dump.find("_currLines: 4"), std::string::npos) << "the game did not count four right links";
  EXPECT_NE(dump.find("path: \"/NumbersDialoguePanel\"\n    active: true"), std::string::npos)
      << "the dialogue before the numbers did not follow";
  EXPECT_EQ(dump.find("LinePolezIskop"), std::string::npos) << "a link line is left";
  EXPECT_EQ(dump.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos);
}

}  // namespace
}  // namespace engine
