// The rebus of level 3 as a hand-written replay played by the program offscreen, the level opened at
// the rebus: the answers typed on the physical keys and tapped on the on-screen keys, one wrong answer
// counted and mended with the delete key, one cleared with left Control and Backspace, the sixth
// answer winning, and the dialogue before the quiz begun. The replay names the rebuses of seed 1's
// order; the frames below count from the start of the run (the rules came up at frame 91).
#include <gtest/gtest.h>

#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

constexpr const char* kReplay = "rebus.txt";
constexpr const char* kNomer = "/RebusGame/NomerRebusa";
constexpr const char* kTyped = "/RebusGame/Otvet/OtvetBackImage/OtvetText";
constexpr const char* kMistakes = "/LevelMainCanvas/OshibkiPanel/KolvoText";

std::string dump_at(const std::string& frames = {}) { return test::replay_dump(kReplay, frames); }
bool says(const std::string& dump, const std::string& path, const std::string& text) {
  return test::object_in(dump, path).find("_text: \"" + text + "\"") != std::string::npos;
}

TEST(PlatformRebusReplay, AnswersByKeysAndTapsOneMistakeMendedAndOneClearedWinIntoTheQuizDialogue) {
  // After the wrong answer to the second rebus: counted, and the letters kept.
  const std::string wrong = dump_at("411");
  EXPECT_TRUE(says(wrong, kNomer, "Ребус 2 из 6")) << "the first answer typed on the keys was not taken as right";
  EXPECT_TRUE(says(wrong, kMistakes, "1/2")) << "the wrong answer was not counted as one mistake";
  EXPECT_TRUE(says(wrong, kTyped, "ГАЗЫ")) << "the wrong answer's letters were not kept";
  // The fourth rebus half typed on the keys.
  const std::string half = dump_at("716");
  EXPECT_TRUE(says(half, kNomer, "Ребус 4 из 6"));
  EXPECT_TRUE(says(half, kTyped, "КР"));
  // Control and Backspace cleared the fifth.
  const std::string cleared = dump_at("903");
  EXPECT_TRUE(says(cleared, kNomer, "Ребус 5 из 6"));
  EXPECT_TRUE(says(cleared, kTyped, "")) << "left Control and Backspace did not clear the answer";
  // Just before the last answer is handed over.
  const std::string last = dump_at("1107");
  EXPECT_TRUE(says(last, kNomer, "Ребус 6 из 6"));
  EXPECT_TRUE(says(last, kTyped, "НАСОС"));
  EXPECT_TRUE(says(last, kMistakes, "1/2")) << "a right answer was counted as a mistake";

  const std::string end = dump_at();
  EXPECT_NE(end.find("path: \"/RebusGame\"\n    active: false"), std::string::npos) << "the rebus did not end";
  EXPECT_NE(end.find("path: \"/QuizDialoguePanel\"\n    active: true"), std::string::npos)
      << "the dialogue before the quiz did not follow";
  EXPECT_NE(end.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: false"), std::string::npos)
      << "the rebus was lost";
}

}  // namespace
}  // namespace engine
