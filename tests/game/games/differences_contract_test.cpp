// Differences content the game cannot play fairly, each reported by the check of level 1: the
// pictures of different sizes or one drawing's picture twice, marks a tap cannot reach (covering
// each other, outside their picture, without a size), numbered twice, without their other half or at
// other places on the two pictures, marks away from where the pictures differ or over part of it,
// more differences than taps or none, a task saying another number, and the parts the code looks up.
// And where the key cursor stands, which decides whether the keyboard reaches a mark.
#include <algorithm>
#include <string>
#include <vector>

#include "game/contract_cases.h"
#include "games/find/naiti_otlichiia_game_controller.h"

namespace {

using game_test::BrokenContent;
using game_test::ContentEdit;

constexpr const char* kPanel = "prefabs/differences_panel.yaml";
constexpr const char* kLevel = "scenes/level1.yaml";
constexpr const char* kLeftPicture = "pictures/games/differences/gas_field_left.svg";
constexpr const char* kRightPicture = "pictures/games/differences/gas_field_right.svg";

std::string mark_entry(const char* tag, int index, int x, int y) {
  return "        - name: Otlichie" + std::to_string(index) + "\n          tag: " + tag + "\n          position: [" +
         std::to_string(x) + ", " + std::to_string(y) +
         "]\n          rect: {size: [90, 90]}\n          components:\n"
         "            - Image: {_sprite: pictures/games/differences/mark.svg, _raycastTarget: false}\n"
         "            - BoxCollider: {_size: [90, 90]}\n            - OtlichieImageController: {_index: " +
         std::to_string(index) + "}\n";
}

// Four more differences marked on both pictures, in free places of them: nine in all.
std::vector<ContentEdit> nine_differences() {
  const int places[4][2] = {{300, 230}, {300, -200}, {-300, 0}, {100, -250}};
  std::string left, right;
  for (int k = 0; k < 4; ++k) {
    left += mark_entry("OtlichieLeft", 6 + k, places[k][0], places[k][1]);
    right += mark_entry("OtlichieRight", 6 + k, places[k][0], places[k][1]);
  }
  const std::string last = "OtlichieImageController: {_index: 5}\n";
  return {{kPanel, last + "\n    - name: Right", last + left + "\n    - name: Right"},
          {kPanel, last + "\n    # Over the left picture", last + right + "\n    # Over the left picture"}};
}

// A mark's entry on one picture, for an edit of its place or size.
std::string entry(const char* tag, const char* position, const char* size) {
  return std::string("tag: ") + tag + "\n          position: " + position + "\n          rect: {size: " + size +
         "}\n          components:\n"
         "            - Image: {_sprite: pictures/games/differences/mark.svg, _raycastTarget: false}\n"
         "            - BoxCollider: {_size: " +
         size + "}";
}

// The same edit of a mark on both pictures.
std::vector<ContentEdit> on_both(const char* position, const char* size, const char* new_position, const char* new_size) {
  std::vector<ContentEdit> out;
  for (const char* tag : {"OtlichieLeft", "OtlichieRight"})
    out.push_back({kPanel, entry(tag, position, size), entry(tag, new_position, new_size)});
  return out;
}

TEST(DifferencesContract, BrokenDifferencesAreReported) {
  std::vector<ContentEdit> left_tagged_right;
  for (const char* position : {"[20, 225]", "[-165, 210]", "[210, 50]", "[-340, -235]", "[-50, -85]"})
    left_tagged_right.push_back({kPanel, std::string("tag: OtlichieLeft\n          position: ") + position,
                                 std::string("tag: OtlichieRight\n          position: ") + position});
  const std::vector<BrokenContent> cases = {
      {"a right picture of another size",
       {{kPanel, "rect: {size: [860, 640]}\n      components:\n        - Image: {_sprite: pictures/games/differences/gas_field_right.svg",
         "rect: {size: [800, 640]}\n      components:\n        - Image: {_sprite: pictures/games/differences/gas_field_right.svg"}},
       "has pictures of different sizes: 860 x 640 on the left, 800 x 640 on the right"},
      {"a right picture drawn at another size",
       {{kPanel, "_sprite: pictures/games/differences/gas_field_right.svg", "_sprite: pictures/games/differences/board.svg"}},
       "shows pictures drawn at different sizes: 860 x 640 on the left, 1840 x 780 on the right"},
      {"the left picture shown on both sides",
       {{kPanel, "_sprite: pictures/games/differences/gas_field_right.svg", "_sprite: pictures/games/differences/gas_field_left.svg"}},
       "shows the left picture of gas_field.svg on both sides: the two pictures are the same, there is nothing to find"},
      {"two marks of one picture covering each other",
       {{kPanel, "tag: OtlichieLeft\n          position: [-165, 210]", "tag: OtlichieLeft\n          position: [-40, 210]"}},
       "/NaitiOtlichiiaGame/Left/Otlichie2 [NaitiOtlichiiaGameController]: the difference's mark covers "
       "/NaitiOtlichiiaGame/Left/Otlichie1: a tap on the shared part reaches only one of them"},
      {"a mark outside its picture",
       {{kPanel, "tag: OtlichieRight\n          position: [-340, -235]", "tag: OtlichieRight\n          position: [-400, -235]"}},
       "the difference's mark lies beyond the board /NaitiOtlichiiaGame/Right"},
      {"a mark whose collider has no size",
       on_both("[-165, 210]", "[120, 90]", "[-165, 210]", "[120, 0]"),
       "/Left/Otlichie2 [NaitiOtlichiiaGameController]: the difference's mark's collider has no size: no tap reaches it"},
      {"a mark moved off its difference",
       on_both("[-50, -85]", "[90, 90]", "[-50, -185]", "[90, 90]"),
       "/Left/Otlichie5 [NaitiOtlichiiaGameController]: lies where the two pictures do not differ (335 460 90 90 of "
       "gas_field.svg, under none of its marks): a child sees nothing there to find"},
      // As the pictures come out of the build once the drawing has a sixth difference the panel lacks.
      {"a difference drawn but not marked on the panel",
       {{kLeftPicture, "5 335 360 90 90\"", "5 335 360 90 90;6 700 500 100 80\""},
        {kRightPicture, "5 335 360 90 90\"", "5 335 360 90 90;6 700 500 100 80\""}},
       "has no mark over the mark 6 of gas_field.svg (700 500 100 80), where the two pictures differ: a tap on that "
       "difference counts as a miss"},
      {"a mark over part of its difference",
       on_both("[210, 50]", "[290, 90]", "[210, 50]", "[150, 90]"),
       "/Left/Otlichie3 [NaitiOtlichiiaGameController]: covers only part of the mark 3 of gas_field.svg (495 225 290 90): "
       "a tap on the rest of that difference counts as a miss"},
      {"more differences than taps", nine_differences(),
       "has 9 differences for 8 taps: even with no tap missed the game cannot be won"},
      {"the left marks tagged for the right picture", left_tagged_right,
       "has no difference tagged \"OtlichieLeft\": it would be won at the first tap"},
      {"the task saying another number", {{kPanel, "Найди 5 отличий", "Найди 6 отличий"}},
       "/NaitiOtlichiiaGame/Zadanie [NaitiOtlichiiaGameController]: says «Найди 6 отличий», but the pictures have 5 "
       "differences to find"},
      {"one number twice on a picture",
       {{kPanel, "tag: OtlichieLeft\n          position: [-50, -85]\n          rect: {size: [90, 90]}\n          components:\n"
                 "            - Image: {_sprite: pictures/games/differences/mark.svg, _raycastTarget: false}\n"
                 "            - BoxCollider: {_size: [90, 90]}\n            - OtlichieImageController: {_index: 5}",
         "tag: OtlichieLeft\n          position: [-50, -85]\n          rect: {size: [90, 90]}\n          components:\n"
         "            - Image: {_sprite: pictures/games/differences/mark.svg, _raycastTarget: false}\n"
         "            - BoxCollider: {_size: [90, 90]}\n            - OtlichieImageController: {_index: 4}"}},
       "has the number 4 of another \"OtlichieLeft\" mark"},
      {"a mark's tag misspelt",
       {{kPanel, "tag: OtlichieRight\n          position: [-50, -85]", "tag: OtlichieRigth\n          position: [-50, -85]"}},
       "/Right/Otlichie5 [NaitiOtlichiiaGameController]: is not tagged \"OtlichieLeft\" or \"OtlichieRight\": the game "
       "never finds this mark"},
      {"a difference marked on the left only",
       {{kPanel, "tag: OtlichieRight\n          position: [-50, -85]", "tag: Untagged\n          position: [-50, -85]"}},
       "has no right mark for the difference 5"},
      {"a difference marked at other places on the two pictures",
       {{kPanel, "tag: OtlichieRight\n          position: [210, 50]", "tag: OtlichieRight\n          position: [200, 50]"}},
       "marks the difference 3 at other places on the two pictures"},
      {"a mark whose collider is not its rect",
       {{kPanel, "rect: {size: [120, 90]}\n          components:\n            - Image: {_sprite: pictures/games/differences/mark.svg, _raycastTarget: false}\n            - BoxCollider: {_size: [120, 90]}\n            - OtlichieImageController: {_index: 2}\n        - name: Otlichie3\n          tag: OtlichieRight",
         "rect: {size: [120, 90]}\n          components:\n            - Image: {_sprite: pictures/games/differences/mark.svg, _raycastTarget: false}\n            - BoxCollider: {_size: [60, 90]}\n            - OtlichieImageController: {_index: 2}\n        - name: Otlichie3\n          tag: OtlichieRight"}},
       "has a BoxCollider other than its rect"},
      {"the game under another name",
       {{kPanel, "name: NaitiOtlichiiaGame", "name: OtlichiiaGame"},
        {kLevel, "_nextPanel: /NaitiOtlichiiaGame", "_nextPanel: /OtlichiiaGame"}},
       "its marks look for \"NaitiOtlichiiaGame\""},
      {"the left picture not set", {{kPanel, "_otlichiiaLeftGO: Left", "_otlichiiaLeftGO: ~"}}, "_otlichiiaLeftGO is not set"},
  };
  game_test::expect_reported(VETRIK_CONTENT_DIR, cases);
}

// The cursor starts in the middle of the left picture and steps 40 units, held 20 inside its edges;
// from where an edge held it, it steps on from there. A mark is reached where a stop lies in it.
TEST(DifferencesKeyCursor, TheStopsAreTheStepsFromTheMiddleAndFromWhereTheEdgesHoldTheCursor) {
  using vetrik::NaitiOtlichiiaGameController;
  const auto stops = [](float a, float b) {
    auto s = NaitiOtlichiiaGameController::CursorStops(0, 430, a, b, 16);
    std::sort(s.begin(), s.end());
    return s;
  };
  // 430 - 20 = 410 is the edge's stop: 410, 370, ... and -410, -370, ... besides 0, 40, ...
  EXPECT_EQ(stops(395, 430), (std::vector<float>{400, 410}));
  EXPECT_EQ(stops(-430, -395), (std::vector<float>{-410, -400}));
  EXPECT_EQ(stops(360, 372), (std::vector<float>{360, 370}));
  EXPECT_EQ(stops(41, 49), (std::vector<float>{}));
  EXPECT_EQ(stops(411, 430), (std::vector<float>{})) << "nearer the edge than the cursor goes";
  EXPECT_EQ(NaitiOtlichiiaGameController::CursorStops(0, 430, -430, 430, 5).size(), 5u) << "held to the limit";
  // A picture 840 wide: its edge stop 400 is a step from the middle, so stops lie 40 apart only.
  EXPECT_TRUE(NaitiOtlichiiaGameController::CursorStops(0, 420, 5, 35, 16).empty());
}

}  // namespace
