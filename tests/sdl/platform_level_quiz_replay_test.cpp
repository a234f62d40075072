// The quizzes of levels 3 and 4 as hand-written replays played by the program offscreen, each level
// opened at its quiz: the eight questions answered right by keys and taps in turn, which wins without
// a mistake, and the closing dialogue begun. Each replay names the answers of seed 1's deal.
#include <gtest/gtest.h>

#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

bool says(const std::string& dump, const std::string& path, const std::string& text) {
  return test::object_in(dump, path).find("_text: \"" + text + "\"") != std::string::npos;
}

class PlatformLevelQuizReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(PlatformLevelQuizReplay, EightRightAnswersByKeysAndTapsWinIntoTheClosingDialogue) {
  constexpr const char* kNomer = "/ViktorinaGame/Doska/NomerVoprosa";
  constexpr const char* kMistakes = "/LevelMainCanvas/OshibkiPanel/KolvoText";
  // Just before the last answer, a tap.
  const std::string last = test::replay_dump(GetParam(), "1000");
  EXPECT_TRUE(says(last, kNomer, "Вопрос 8 из 8")) << "not every answer before the last was taken as right";
  EXPECT_TRUE(says(last, kMistakes, "0/3")) << "a right answer was counted as a mistake";

  const std::string end = test::replay_dump(GetParam());
  EXPECT_TRUE(test::shown(end, "/ViktorinaGame", false)) << "the quiz did not end";
  EXPECT_TRUE(test::shown(end, "/EndDialoguePanel")) << "the closing dialogue did not follow";
  EXPECT_TRUE(test::shown(end, "/LevelMainCanvas/RestartGamePanel", false)) << "the quiz was lost";
}

INSTANTIATE_TEST_SUITE_P(Levels, PlatformLevelQuizReplay, ::testing::Values("quiz3.txt", "quiz4.txt"),
                         [](const auto& p) { return std::string(p.param).substr(0, 5); });

}  // namespace
}  // namespace engine
