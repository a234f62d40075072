// The quiz of level 1 as a hand-written replay played by the program offscreen, the level opened at
// the quiz: the first question answered by its digit key, a wrong answer tapped on the second and
// counted as one mistake, the right ones by keys and taps to the seventh, which wins, and the closing
// dialogue begun. The replay names the answers of seed 1's deal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform_test_support.h"

namespace engine {
namespace {

constexpr const char* kReplay = "quiz.txt";

std::string dump_at(const std::string& frames = {}) { return test::replay_dump(kReplay, frames); }
bool says(const std::string& dump, const std::string& path, const std::string& text) {
  return test::object_in(dump, path).find("_text: \"" + text + "\"") != std::string::npos;
}

TEST(PlatformQuizReplay, AWrongAnswerAndSevenRightOnesByKeysAndTapsWinIntoTheClosingDialogue) {
  constexpr const char* kNomer = "/ViktorinaGame/Doska/NomerVoprosa";
  constexpr const char* kMistakes = "/LevelMainCanvas/OshibkiPanel/KolvoText";
  // Between the wrong tap on the second question and the right one.
  const std::string wrong = dump_at("391");
  EXPECT_TRUE(says(wrong, kNomer, "Вопрос 2 из 7")) << "the first answer by its key was not taken as right";
  EXPECT_TRUE(says(wrong, kMistakes, "1/3")) << "the wrong answer was not counted as one mistake";
  // Just before the last answer.
  const std::string last = dump_at("946");
  EXPECT_TRUE(says(last, kNomer, "Вопрос 7 из 7")) << "not every answer before the last was taken as right";
  EXPECT_TRUE(says(last, kMistakes, "1/3")) << "a right answer was counted as a mistake";

  const std::string end = dump_at();
  EXPECT_NE(end.find("path: \"/ViktorinaGame\"\n    active: false"), std::string::npos) << "the quiz did not end";
  EXPECT_NE(end.find("path: \"/EndDialoguePanel\"\n    active: true"), std::string::npos)
      << "the closing dialogue did not follow";
  EXPECT_NE(end.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: false"), std::string::npos)
      << "the quiz was lost";
}

}  // namespace
}  // namespace engine
