// The pipeline builder of level 3 as a hand-written replay played by the program offscreen, the level
// opened at the game: the valve dragged onto the first place (swapping with the river there), the
// compressor station and the supports swapped with the keys, the pipe whole, the town lit and the
// dialogue after it begun. The replay names the pieces of seed 1's deal.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform_test_support.h"

namespace engine {
namespace {

constexpr const char* kReplay = "builder.txt";

// The object's position in a dump ("position: [-525, -70]"); nothing for an object not there.
std::vector<double> position_of(const std::string& dump, const std::string& path) {
  const std::string lines = test::object_in(dump, path);
  const auto at = lines.find("position: [");
  if (at == std::string::npos) return {};
  std::istringstream in(lines.substr(at + 11));
  double x = 0, y = 0;
  char comma = 0;
  in >> x >> comma >> y;
  return {x, y};
}
// The two stand at one point, but for the float's rounding.
bool same_place(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == 2 && b.size() == 2 && std::fabs(a[0] - b[0]) < 0.01 && std::fabs(a[1] - b[1]) < 0.01;
}

TEST(PlatformBuilderReplay, ADragAndASwapByTheKeysBuildThePipeIntoTheDialogueAfterIt) {
  constexpr const char* kTiles = "/StroitelGazoprovodGame/Tiles/";
  constexpr const char* kPlaces = "/StroitelGazoprovodGame/Places/";
  // After the drag: the valve (Tile4) on the first place, the river (Tile1) on the fourth.
  const std::string dragged = test::replay_dump(kReplay, "230");
  EXPECT_TRUE(same_place(position_of(dragged, std::string(kTiles) + "Tile4"), position_of(dragged, std::string(kPlaces) + "Place1")));
  EXPECT_TRUE(same_place(position_of(dragged, std::string(kTiles) + "Tile1"), position_of(dragged, std::string(kPlaces) + "Place4")));
  EXPECT_TRUE(same_place(position_of(dragged, std::string(kPlaces) + "Place4"), {105, -70}));
  // The station taken with the keys stands out above its place, under the frame.
  const std::string taken = test::replay_dump(kReplay, "300");
  EXPECT_TRUE(same_place(position_of(taken, std::string(kTiles) + "Tile2"), {-315, -42}));
  EXPECT_TRUE(test::shown(taken, "/StroitelGazoprovodGame/Ramka"));
  EXPECT_TRUE(same_place(position_of(taken, "/StroitelGazoprovodGame/Ramka"), position_of(taken, std::string(kPlaces) + "Place2")));

  const std::string end = test::replay_dump(kReplay);
  EXPECT_TRUE(test::shown(end, "/StroitelGazoprovodGame", false)) << "the game did not end";
  EXPECT_TRUE(test::shown(end, "/PuzzleDialoguePanel")) << "the dialogue after it did not follow";
  EXPECT_TRUE(test::shown(end, "/LevelMainCanvas/RestartGamePanel", false)) << "the game was lost";
  EXPECT_NE(test::object_in(end, "/StroitelGazoprovodGame/Gorod/Okna").find("_color: [1, 1, 1, 1]"), std::string::npos)
      << "the town's windows were not lit";
}

}  // namespace
}  // namespace engine
