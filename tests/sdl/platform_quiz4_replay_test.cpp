// The quiz of level 4 as a hand-written replay played by the program offscreen, the level opened at
// the quiz: the eight questions answered right by keys and taps in turn, which wins without a
// mistake, and the closing dialogue begun. The replay names the answers of seed 1's deal.
#include <gtest/gtest.h>

#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

constexpr const char* kReplay = "quiz4.txt";

bool says(const std::string& dump, const std::string& path, const std::string& text) {
  return test::object_in(dump, path).find("_text: \"" + text + "\"") != std::string::npos;
}

TEST(PlatformQuiz4Replay, EightRightAnswersByKeysAndTapsWinIntoTheClosingDialogue) {
  constexpr const char* kNomer = "/ViktorinaGame/Doska/NomerVoprosa";
  constexpr const char* kMistakes = "/LevelMainCanvas/OshibkiPanel/KolvoText";
  // Just before the last answer, a tap.
  const std::string last = test::replay_dump(kReplay, "1000");
  EXPECT_TRUE(says(last, kNomer, "Вопрос 8 из 8")) << "not every answer before the last was taken as right";
  EXPECT_TRUE(says(last, kMistakes, "0/3")) << "a right answer was counted as a mistake";

  const std::string end = test::replay_dump(kReplay);
  EXPECT_TRUE(test::shown(end, "/ViktorinaGame", false)) << "the quiz did not end";
  EXPECT_TRUE(test::shown(end, "/EndDialoguePanel")) << "the closing dialogue did not follow";
  EXPECT_TRUE(test::shown(end, "/LevelMainCanvas/RestartGamePanel", false)) << "the quiz was lost";
}

}  // namespace
}  // namespace engine
