// Differences content the game cannot play fairly, each reported by the check of level 1: the
// pictures of different sizes, marks overlapping, outside their picture, numbered twice, without
// their other half or at other places on the two pictures, and the parts the code looks up.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

constexpr const char* kPanel = "prefabs/differences_panel.yaml";
constexpr const char* kLevel = "scenes/level1.yaml";

TEST(DifferencesContract, BrokenDifferencesAreReported) {
  const std::vector<BrokenContent> cases = {
      {"a right picture of another size",
       {{kPanel, "rect: {size: [860, 640]}\n      components:\n        - Image: {_sprite: pictures/games/differences/gas_field_right.svg",
         "rect: {size: [800, 640]}\n      components:\n        - Image: {_sprite: pictures/games/differences/gas_field_right.svg"}},
       "has pictures of different sizes: 860 x 640 on the left, 800 x 640 on the right"},
      {"a right picture drawn at another size",
       {{kPanel, "_sprite: pictures/games/differences/gas_field_right.svg", "_sprite: pictures/games/differences/board.svg"}},
       "shows pictures drawn at different sizes: 860 x 640 on the left, 1840 x 780 on the right"},
      {"two marks of one picture overlapping",
       {{kPanel, "tag: OtlichieLeft\n          position: [-165, 210]", "tag: OtlichieLeft\n          position: [-40, 210]"}},
       "overlaps the difference"},
      {"a mark outside its picture",
       {{kPanel, "tag: OtlichieRight\n          position: [-340, -235]", "tag: OtlichieRight\n          position: [-400, -235]"}},
       "lies outside its picture"},
      {"one number twice on a picture",
       {{kPanel, "tag: OtlichieLeft\n          position: [-50, -85]\n          rect: {size: [90, 90]}\n          components:\n"
                 "            - Image: {_sprite: pictures/games/differences/mark.svg, _raycastTarget: false}\n"
                 "            - BoxCollider: {_size: [90, 90]}\n            - OtlichieImageController: {_index: 5}",
         "tag: OtlichieLeft\n          position: [-50, -85]\n          rect: {size: [90, 90]}\n          components:\n"
         "            - Image: {_sprite: pictures/games/differences/mark.svg, _raycastTarget: false}\n"
         "            - BoxCollider: {_size: [90, 90]}\n            - OtlichieImageController: {_index: 4}"}},
       "has the number 4 of another \"OtlichieLeft\" mark"},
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

}  // namespace
