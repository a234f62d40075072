// Numbers content the game could not play, each made by changing the real level 2 in one place, and
// what the check says about it.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

// The list of numbers is edited here and the tiles, their parts and the key frame in the panel
// below. Renaming the panel needs an edit in both files, because the level's _nextPanel names it
// by path.
constexpr const char* kLevel = "scenes/level2.yaml";
constexpr const char* kPanel = "prefabs/numbers_panel.yaml";
// The entry without its indentation or line end, so a case can swap it in place. Ranks count from
// 0. With _index 2 in place of 3 there are two numbers of rank 2 and none of rank 3; with
// number_4.svg the ranks stay right but two numbers look the same.
constexpr const char* kFive = "{_index: 3, _sprite: pictures/games/numbers/number_5.svg}";
// The whole line, indentation and line end included. Replacing it with nothing takes the entry out
// of the list and leaves 5 numbers for 6 tiles; adding a line after it makes 7. The added line
// needs the same indentation to be an item of the same YAML list.
constexpr const char* kTen = "          - {_index: 5, _sprite: pictures/games/numbers/number_10.svg}\n";

// One edit can break two rules, and then it stands here twice with a different message each time:
// a repeated rank also leaves a rank out, and untagged tiles are reported both for the game and
// for the tile itself.
TEST(NumbersContractTest, NumbersTheGameCouldNotPlayAreReported) {
  // Each case gives its name, its edits as file, old text and new text, and the words expected in
  // the report. The layout values are chosen to break one rule: colliders 280 wide stand 360
  // apart, which leaves a gap of 80, and at 200 apart they overlap by 80. A flash of 3.5 s
  // outlasts the wait of 3 s.
  const std::vector<BrokenContent> cases = {
      {"a rank given twice", {{kLevel, kFive, "{_index: 2, _sprite: pictures/games/numbers/number_5.svg}"}},
       "/ChislaGame [ChislaGameController]: the rank 2 is given to more than one number"},
      {"a rank given twice leaves one out", {{kLevel, kFive, "{_index: 2, _sprite: pictures/games/numbers/number_5.svg}"}},
       "/ChislaGame [ChislaGameController]: no number has the rank 3: the game could never be won"},
      {"a rank past the last",
       {{kLevel, "{_index: 5, _sprite: pictures/games/numbers/number_10.svg}",
         "{_index: 6, _sprite: pictures/games/numbers/number_10.svg}"}},
       "number 5 has the rank 6, outside 0 to 5"},
      {"more numbers than tiles",
       {{kLevel, kTen, std::string(kTen) + "          - {_index: 6, _sprite: pictures/games/numbers/number_1.svg}\n"}},
       "has 7 numbers for 6 tiles: the draw would leave some out"},
      {"fewer numbers than tiles", {{kLevel, kTen, ""}},
       "has 5 numbers for 6 tiles: a tile would stay empty and the game could never be won"},
      {"a number without its picture",
       {{kLevel, "{_index: 4, _sprite: pictures/games/numbers/number_9.svg}", "{_index: 4}"}}, "number 4 has no picture"},
      {"the tiles untagged", {{kPanel, "tag: ChisloGameImage", "tag: Tile"}},
       "has no tile tagged \"ChisloGameImage\": it can never be won"},
      {"a tile untagged is never dealt to", {{kPanel, "tag: ChisloGameImage", "tag: Tile"}},
       "/ChislaGame/Chislo1 [ChisloImageController]: is not tagged \"ChisloGameImage\""},
      {"the wrong tap's clip renamed", {{"clips/numbers/ne_prav_otvet2.yaml", "clip: NePravOtvet2", "clip: NePrav"}},
       "/ChislaGame/Chislo1/NePrav has no clip \"NePravOtvet2\""},
      {"the tile's collider gone", {{kPanel, "            - BoxCollider: {_size: [280, 280]}\n", ""}},
       "needs a BoxCollider component on /ChislaGame/Chislo6"},
      {"the number's picture holder gone",
       {{kPanel, "            - name: Picture\n              rect: {size: [240, 240]}\n              components:\n"
                 "                - Image: {_raycastTarget: false}\n",
         ""}},
       "/ChislaGame/Chislo1 [ChislaGameController]: needs two children"},
      {"no key frame", {{kPanel, ", _ramkaGO: Ramka", ""}},
       "/ChislaGame [ChislaGameController]: _ramkaGO is not set: the key frame cannot be shown"},
      {"two numbers with one picture", {{kLevel, kFive, "{_index: 3, _sprite: pictures/games/numbers/number_4.svg}"}},
       "/ChislaGame [ChislaGameController]: number 3 has the same picture as number 2 "
       "(«pictures/games/numbers/number_4.svg»): a child cannot tell them apart"},
      {"the tiles laid over one another", {{kPanel, "spacing: [360, 330]", "spacing: [200, 330]"}},
       "/ChislaGame/Chislo2 [ChislaGameController]: the number tile covers /ChislaGame/Chislo1"},
      {"the tiles pushed off the bottom of the board", {{kPanel, "origin: [0, -55]", "origin: [0, -150]"}},
       "/ChislaGame/Chislo4 [ChislaGameController]: the number tile lies beyond the board /ChislaGame/Board"},
      {"a tile's collider of no height", {{kPanel, "BoxCollider: {_size: [280, 280]}", "BoxCollider: {_size: [280, 0]}"}},
       "/ChislaGame/Chislo1 [ChislaGameController]: the number tile's collider has no size"},
      {"the wrong tap's flash playing for ever",
       {{"clips/numbers/ne_prav_otvet2.yaml", "length: 0.8\n", "length: 0.8\nwrap: loop\n"}},
       "/ChislaGame/Chislo1/NePrav [ChislaGameController]: the clip \"NePravOtvet2\" never ends"},
      {"the wrong tap's flash longer than the game waits", {{"clips/numbers/ne_prav_otvet2.yaml", "length: 0.8", "length: 3.5"}},
       "/ChislaGame/Chislo1/NePrav [ChislaGameController]: the clip \"NePravOtvet2\" lasts 3.5 s; the game waits 3 s for it"},
      {"the red plate floating by itself, so that the flash is never seen",
       {{kPanel, "- Animation: {_clips: [clips/numbers/ne_prav_otvet2.yaml]}",
         "- Animation: {_clip: clips/screens/vetrik_hover.yaml, _clips: [clips/numbers/ne_prav_otvet2.yaml]}"}},
       "/ChislaGame/Chislo1/NePrav [ChislaGameController]: the Animation of /ChislaGame/Chislo1/NePrav plays "
       "\"VetrikHover\" by itself and it never ends"},
      {"the panel renamed, so that its tiles do not find it",
       {{kPanel, "name: ChislaGame", "name: Chisla"}, {kLevel, "_nextPanel: /ChislaGame", "_nextPanel: /Chisla"}},
       "[ChisloImageController]: needs an object \"ChislaGame\" in the scene"},
  };
  // File names in the cases are relative to this directory. The old texts quote the real content,
  // so a change to the wording or spacing there has to be repeated in the cases.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
