// Finding Vetrik under the snow in the real level 1, as a hand-written replay played by the program
// offscreen: the lemming's heap by a tap and the fox's by the arrow keys and Return, both misses, then
// Vetrik's heap by the keys with the last tap, and the dialogue before the minerals begun.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform_test_support.h"

namespace engine {
namespace {

using test::shown;

TEST(PlatformSnowReplay, TwoMissesByTapAndKeyThenVetrikByKeyEndInTheDialogueAfterTheGame) {
  const std::string dump = test::replay_dump("snow.txt");
  EXPECT_TRUE(shown(dump, "/NaitiVetrikaGamePanel/Sneg1/Vetrik")) << "Vetrik was not found under the leftmost heap";
  EXPECT_TRUE(shown(dump, "/NaitiVetrikaGamePanel/Sneg4/Lemming")) << "the tapped miss did not show the lemming";
  EXPECT_TRUE(shown(dump, "/NaitiVetrikaGamePanel/Sneg2/Fox")) << "the keys' miss did not show the fox";
  for (const char* hidden : {"/NaitiVetrikaGamePanel/Sneg5/Grouse", "/NaitiVetrikaGamePanel/Sneg6/Stoat"})
    EXPECT_TRUE(shown(dump, hidden, false)) << hidden << " was opened: more than three taps, or others than the replay's";
  EXPECT_TRUE(shown(dump, "/NaitiVetrikaGamePanel", false)) << "the game did not end";
  EXPECT_TRUE(shown(dump, "/MineralsDialoguePanel")) << "the dialogue after the game did not come";
  EXPECT_TRUE(shown(dump, "/LevelMainCanvas/RestartGamePanel", false)) << "the game was lost";
}

}  // namespace
}  // namespace engine
