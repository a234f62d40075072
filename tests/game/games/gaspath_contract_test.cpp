// Gas path content the game could not deal, win or let a child tell apart, each made by changing the
// real content in one place, and what `vetrik --check` says about it.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

// The last picture entry of scenes/level3.yaml, spelled exactly as it stands there, spaces
// included. One case cuts it out with its dash and line break, another puts an eighth entry behind
// it. Being a plain pointer, it needs the std::string around a neighbour before + can join them.
constexpr const char* kHome = "{_index: 7, _image: pictures/games/gaspath/home.svg, _text: \"Плита в доме\"}";

// A picture belongs on the place with the same _index, and the numbers must pair off in both
// directions. Tiles, pictures and places must also agree in number, seven of each, or the board
// could not be filled rightly.
TEST(GasPathContractTest, NumbersThatDoNotMatchThePlacesOneToOneAreReported) {
  // One edit may break the rule from two sides, and then it stands in two cases with a report
  // each: with 8 in place of 7 the picture has no place, and place 7 has no picture. List entries
  // are counted from 0 in the reports, so the picture numbered 7 is entry 6, while places and
  // tiles are counted from 1. With the badge text fixed at 1, Place1 still shows its right number,
  // so the report expected is the one on Place2.
  const std::vector<BrokenContent> cases = {
      {"a picture whose number no place has",
       {{"scenes/level3.yaml", "{_index: 7, _image", "{_index: 8, _image"}},
       "_putGazaImagesList entry 6 «Плита в доме» has the number 8, which no place has: its tile could never be on its own place"},
      {"a place no picture belongs on",
       {{"scenes/level3.yaml", "{_index: 7, _image", "{_index: 8, _image"}},
       "/PutGazaGame/Places/Place7 [PutGazaGameController]: has the number 7, which no picture has: the board could never be right"},
      {"two pictures for one place",
       {{"scenes/level3.yaml", "{_index: 7, _image", "{_index: 6, _image"}},
       "_putGazaImagesList entry 6 «Плита в доме» belongs on /PutGazaGame/Places/Place6 with another picture: only one tile can sit there"},
      {"two places with one number",
       {{"prefabs/gaspath_panel.yaml", "PutGazaPlaceController: {_index: 7}", "PutGazaPlaceController: {_index: 6}"}},
       "/PutGazaGame/Places/Place7 [PutGazaGameController]: has the number 6 of another place"},
      {"a badge showing another number than its place's",
       {{"prefabs/gaspath_panel.yaml", "_text: \"{number}\"", "_text: \"1\""}},
       "/PutGazaGame/Places/Place2 [PutGazaGameController]: shows the number «1» but is the place 2"},
      {"fewer pictures than tiles",
       {{"scenes/level3.yaml", std::string("          - ") + kHome + "\n", ""}},
       "/PutGazaGame [PutGazaGameController]: has 6 pictures for 7 tiles: a tile would get none and the board could never be filled"},
      {"more pictures than tiles",
       {{"scenes/level3.yaml", kHome,
         std::string(kHome) + "\n          - {_index: 7, _image: pictures/games/gaspath/place.svg, _text: \"Дом\"}"}},
       "has 8 pictures for 7 tiles: the draw would leave some out, and their places could never be right"},
      {"fewer tiles than places",
       {{"prefabs/gaspath_panel.yaml", ", Tiles/Tile7]", "]"}},
       "/PutGazaGame [PutGazaGameController]: has 6 tiles for 7 places: the board could never be filled"},
      {"a tile the game never deals to",
       {{"prefabs/gaspath_panel.yaml", ", Tiles/Tile7]", "]"}},
       "/PutGazaGame/Tiles/Tile7 [PutGazaGameController]: is not in _putGazaImagesGOList: the game never deals to it"},
      {"a place no tile lands on",
       {{"prefabs/gaspath_panel.yaml", ", Places/Place7]", "]"}},
       "/PutGazaGame/Places/Place7 [PutGazaGameController]: is not in _putGazaPlacesGOList: no tile ever lands on it"},
  };
  // An expected text covers one report of its case, not the whole output: taking Tile7 out of the
  // list gives both the count of 6 tiles for 7 places and the tile that is never dealt to.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

// The numbers still pair off in these cases; what fails is what a child sees. Pictures are alike
// when they name the same file, and captions are compared without regard to case, so a lower-case
// «скважина» still collides with the caption of Place1. The report falls on the later place and
// names the earlier one.
TEST(GasPathContractTest, PicturesAndCaptionsAChildCannotTellApartOrReadAreReported) {
  // An empty string stands for a missing caption and the YAML null ~ for a missing picture. The
  // text expected for the long caption stops before the measured figure, so the case does not hang
  // on it. The single long word is a fault of its own: text can wrap between words, but a word
  // wider than the tile would be broken in two.
  const std::vector<BrokenContent> cases = {
      {"two pictures alike",
       {{"scenes/level3.yaml", "gaspath/home.svg", "gaspath/well.svg"}},
       "/PutGazaGame/Places/Place7 [PutGazaGameController]: the picture for the place has the same picture as "
       "/PutGazaGame/Places/Place1 («pictures/games/gaspath/well.svg»): a child cannot tell them apart"},
      {"two captions alike, but for the case",
       {{"scenes/level3.yaml", "_text: \"Плита в доме\"", "_text: \"скважина\""}},
       "/PutGazaGame/Places/Place7 [PutGazaGameController]: the picture for the place has the same caption as /PutGazaGame/Places/Place1"},
      {"a picture without a caption",
       {{"scenes/level3.yaml", "_text: \"Завод\"", "_text: \"\""}},
       "_putGazaImagesList entry 1 has no _text: its tile would have no caption"},
      {"a picture that shows nothing",
       {{"scenes/level3.yaml", "_image: pictures/games/gaspath/plant.svg", "_image: ~"}},
       "_putGazaImagesList entry 1 «Завод» has no _image: its tile would show no picture"},
      {"a caption too long for its tile",
       {{"scenes/level3.yaml", "_text: \"Завод\"", "_text: \"Завод, где газ очищают от песка и воды\""}},
       "the caption «Завод, где газ очищают от песка и воды» takes "},
      {"a word too wide for the tile",
       {{"scenes/level3.yaml", "_text: \"Хранилище\"", "_text: \"Газоперерабатывающий\""}},
       "the caption «Газоперерабатывающий» has a word too wide for the tile: it is broken in two"},
  };
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

// Layout, timing and the objects the game looks up. Tiles are 232 wide and stand 248 apart, which
// leaves 16 between them; at a spacing of 200 neighbours overlap by 32. A wrong board's flash of
// 0.8 s fits into the wait of 1 s, while a looping one fails whatever its length.
TEST(GasPathContractTest, TilesAndPlacesOutOfReachOrCoveringEachOtherAndClipsThatOutlastTheWaitAreReported) {
  // Both rows have the spacing 248, so the old text includes the origin to pick the row: -265 for
  // the tiles, 125 for the places. A spacing of 262 makes the row of seven places 6 x 14 = 84
  // longer, which takes Place1 over the board's edge. The sound cut from the list is the third,
  // index 2, the one played for a wrong board. Renaming the panel needs a second edit, to
  // _nextPanel, so that the scene still leads to it and the tiles' search by name is what fails.
  const std::vector<BrokenContent> cases = {
      {"tiles covering each other",
       {{"prefabs/gaspath_panel.yaml", "spacing: [248, 0]\n            origin: [0, -265]",
         "spacing: [200, 0]\n            origin: [0, -265]"}},
       "/PutGazaGame/Tiles/Tile2 [PutGazaGameController]: the tile covers /PutGazaGame/Tiles/Tile1: a tap on the shared part "
       "reaches only one of them"},
      {"places covering each other",
       {{"prefabs/gaspath_panel.yaml", "spacing: [248, 0]\n            origin: [0, 125]",
         "spacing: [200, 0]\n            origin: [0, 125]"}},
       "/PutGazaGame/Places/Place2 [PutGazaGameController]: the place covers /PutGazaGame/Places/Place1: a tile dropped on "
       "the shared part lands on only one of them"},
      {"a place beyond the picture's edge",
       {{"prefabs/gaspath_panel.yaml", "origin: [0, 125]", "origin: [0, 500]"}},
       "/PutGazaGame/Places/Place1 [PutGazaGameController]: the place lies beyond the picture's edge: a child cannot reach it"},
      {"a place beyond the board",
       {{"prefabs/gaspath_panel.yaml", "spacing: [248, 0]\n            origin: [0, 125]",
         "spacing: [262, 0]\n            origin: [0, 125]"}},
       "/PutGazaGame/Places/Place1 [PutGazaGameController]: the place lies beyond the board /PutGazaGame/Board"},
      {"a tile beyond the picture's edge",
       {{"prefabs/gaspath_panel.yaml", "origin: [0, -265]", "origin: [0, -400]"}},
       "/PutGazaGame/Tiles/Tile1 [PutGazaGameController]: the tile lies beyond the picture's edge: a child cannot reach it"},
      {"a tile at home on a place",
       {{"prefabs/gaspath_panel.yaml", "origin: [0, -265]", "origin: [0, 20]"}},
       "/PutGazaGame/Tiles/Tile1 [PutGazaGameController]: the tile lies at home on the place /PutGazaGame/Places/Place1"},
      {"a tile whose collider has no size",
       {{"prefabs/gaspath_panel.yaml", "BoxCollider: {_size: [232, 262]}", "BoxCollider: {_size: [0, 0]}"}},
       "/PutGazaGame/Tiles/Tile1 [PutGazaGameController]: the tile's collider has no size: no tap reaches it"},
      {"a wrong board's flash longer than the wait",
       {{"clips/gaspath/ne_prav_otvet.yaml", "length: 0.8", "length: 1.5"}},
       "/PutGazaGame/Tiles/Tile1/NePrav [PutGazaGameController]: the clip \"NePravOtvet\" lasts 1.5 s; the game waits 1 s for it"},
      {"a wrong board's flash that never ends",
       {{"clips/gaspath/ne_prav_otvet.yaml", "length: 0.8", "length: 0.8\nwrap: loop"}},
       "the clip \"NePravOtvet\" never ends (it is not played once); the game waits 1 s for it"},
      {"a tile without its flash",
       {{"prefabs/gaspath_panel.yaml", "_clips: [clips/gaspath/ne_prav_otvet.yaml]", "_clips: []"}},
       "/PutGazaGame/Tiles/Tile7/NePrav [PutGazaGameController]: the Animation of /PutGazaGame/Tiles/Tile7/NePrav has no clip \"NePravOtvet\""},
      {"a tile without its caption",
       {{"prefabs/gaspath_panel.yaml", "name: Caption", "name: Label"}},
       "/PutGazaGame/Tiles/Tile1 [PutGazaGameController]: needs a child \"Caption\""},
      {"no key frame",
       {{"prefabs/gaspath_panel.yaml", "_ramkaGO: Ramka", "_ramkaGO: ~"}},
       "/PutGazaGame [PutGazaGameController]: _ramkaGO is not set: the key frame cannot be shown"},
      {"no sound for a wrong board",
       {{"prefabs/gaspath_panel.yaml", ", sounds/wrong.wav]", "]"}},
       "/PutGazaGame [GameController]: the AudioController has 2 clips; the game plays 3"},
      {"the panel renamed, so the tiles cannot find their game",
       {{"prefabs/gaspath_panel.yaml", "name: PutGazaGame", "name: PutGaza"},
        {"scenes/level3.yaml", "_nextPanel: /PutGazaGame", "_nextPanel: /PutGaza"}},
       "/PutGaza [PutGazaGameController]: needs an object \"PutGazaGame\" in the scene"},
  };
  // These cases change the real seven-tile level, not the three-tile fixture that gaspath_test.cpp
  // plays, so a new layout or clip length in the content needs its old texts and expected figures
  // updated here.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
