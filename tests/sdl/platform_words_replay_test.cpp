// Level 2's word search played by the program offscreen from a replay, the level opened at the game:
// a drag that spells nothing, every word dragged out, and the dialogue before the quiz begun.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformWordsReplay, EveryWordDraggedOutWinsAndTheQuizDialogueFollows) {
  const std::string dump = test::replay_dump("words.txt");
  EXPECT_NE(dump.find("path: \"/PoiskSlovaGame\"\n    active: false"), std::string::npos) << "the game did not end";
  EXPECT_NE(dump.find("path: \"/QuizDialoguePanel\"\n    active: true"), std::string::npos)
      << "the dialogue before the quiz did not come";
  EXPECT_EQ(dump.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos)
      << "the game was lost";
}

}  // namespace
}  // namespace engine
