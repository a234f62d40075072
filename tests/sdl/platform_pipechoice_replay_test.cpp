// The pipeline choice of level 3 as a hand-written replay played by the program offscreen, the level
// opened at the game: the first picture answered by its digit key, a wrong button tapped on the
// second and counted as one mistake, the right ones by keys and taps to the seventh, which wins, and
// the dialogue after it begun. The replay names the buttons of seed 1's order of pictures.
#include <gtest/gtest.h>

#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

constexpr const char* kReplay = "pipechoice.txt";

bool says(const std::string& dump, const std::string& path, const std::string& text) {
  return test::object_in(dump, path).find("_text: \"" + text + "\"") != std::string::npos;
}

TEST(PlatformPipechoiceReplay, AWrongButtonAndSevenRightOnesByKeysAndTapsWinIntoTheDialogueAfterIt) {
  constexpr const char* kNomer = "/GazoprovodGame/Doska/NomerKartinki";
  constexpr const char* kPicture = "/GazoprovodGame/Doska/Kartinka";
  constexpr const char* kMistakes = "/LevelMainCanvas/OshibkiPanel/KolvoText";
  // Between the wrong tap on the second picture and the right one.
  const std::string wrong = test::replay_dump(kReplay, "380");
  EXPECT_TRUE(says(wrong, kNomer, "Картинка 2 из 7")) << "the first answer by its key was not taken as right";
  EXPECT_NE(test::object_in(wrong, kPicture).find("pictures/games/pipechoice/compressor.svg"), std::string::npos)
      << "the wrong button did not leave the picture on show";
  EXPECT_TRUE(says(wrong, kMistakes, "1/2")) << "the wrong button was not counted as one mistake";
  // Just before the last answer.
  const std::string last = test::replay_dump(kReplay, "945");
  EXPECT_TRUE(says(last, kNomer, "Картинка 7 из 7")) << "not every answer before the last was taken as right";
  EXPECT_TRUE(says(last, kMistakes, "1/2")) << "a right answer was counted as a mistake";

  const std::string end = test::replay_dump(kReplay);
  EXPECT_TRUE(test::shown(end, "/GazoprovodGame", false)) << "the game did not end";
  EXPECT_TRUE(test::shown(end, "/GasPathDialoguePanel")) << "the dialogue after it did not follow";
  EXPECT_TRUE(test::shown(end, "/LevelMainCanvas/RestartGamePanel", false)) << "the game was lost";
}

}  // namespace
}  // namespace engine
