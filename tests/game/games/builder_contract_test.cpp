// Pipeline builder content the game could not play, each made by changing the real level 3 in one
// place, and what the check says about it.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

// Every case pairs a set of text edits with one message expected from the content check, and the
// tests hand their tables to game_test::expect_reported along with the real content folder. An
// edit gives a file, the text to find there and its replacement, so the strings below have to
// match the YAML down to spaces and line breaks. One edit can break two rules at once; it then
// appears in two cases, the second named "so ...", each looking for its own message. The three
// tests go from the numbering of pieces and places, through pictures and geometry, to the town's
// clip, the clock and names looked up.
constexpr const char* kLevel = "scenes/level3.yaml";
constexpr const char* kPanel = "prefabs/builder_panel.yaml";
// The sixth picture, numbered 6 but reported as entry 5, because the messages count list entries
// from 0 while places and tiles are numbered from 1.
constexpr const char* kStation = "{_index: 6, _image: pictures/games/builder/station.svg}";
// The same entry with its indent and line end, so that replacing it with nothing removes a whole
// list item (5 pictures for 6 tiles) and adding a line after it makes a seventh.
constexpr const char* kStationLine = "          - {_index: 6, _image: pictures/games/builder/station.svg}\n";
// The name is part of the text because the tiles' grid in the same file has the same spacing and
// origin; without it the edit could not tell the two grids apart.
constexpr const char* kPlaceGrid = "spacing: [210, 0]\n            origin: [0, -10]\n            name: \"Place{number}\"";
// Cases shorten, extend or redirect this list while the tiles themselves stay on the panel, which
// is how Tile6 can exist and yet never be dealt to.
constexpr const char* kTileList =
    "_strGazImagesGOList: [Tiles/Tile1, Tiles/Tile2, Tiles/Tile3, Tiles/Tile4, Tiles/Tile5, Tiles/Tile6]";
// Opens the messages about the game as a whole: object path, then component in brackets. A message
// about one place or tile starts with that object's own path instead, so those cases spell it out.
constexpr const char* kGame = "/StroitelGazoprovodGame [StroitelGazoprovodGameController]: ";

// Pictures, tiles and places must match one to one by number. Renumbering the station from 6 to 7
// breaks this on both sides: entry 5 has no place to go to, and Place6 has no tile. Renumbering it
// to 5 makes it compete with the picture that already belongs on Place5.
TEST(BuilderContractTest, PiecesWithoutExactlyOnePlaceEachAreReported) {
  // In the last case the YAML null "~" takes the place of Places/Place6, so the list keeps its six
  // entries and the fault lies in the unset one, not in the count.
  const std::vector<BrokenContent> cases = {
      {"a picture numbered for no place", {{kLevel, kStation, "{_index: 7, _image: pictures/games/builder/station.svg}"}},
       std::string(kGame) + "_strGazImagesList entry 5 has the number 7, which no place has: its tile could never lie on its own place"},
      {"so a place no tile belongs to", {{kLevel, kStation, "{_index: 7, _image: pictures/games/builder/station.svg}"}},
       "/StroitelGazoprovodGame/Places/Place6 [StroitelGazoprovodGameController]: has the number 6, which no picture has: "
       "no tile belongs there, and the pipe could never be finished"},
      {"two pictures for one place", {{kLevel, kStation, "{_index: 5, _image: pictures/games/builder/station.svg}"}},
       std::string(kGame) + "_strGazImagesList entry 5 belongs on /StroitelGazoprovodGame/Places/Place5 with another picture: "
                            "two tiles for one place, and one of them could never lie right"},
      {"two places with one number",
       {{kPanel, "- {components: {PutGazaPlaceController: {_index: 6}}}", "- {components: {PutGazaPlaceController: {_index: 5}}}"}},
       "/StroitelGazoprovodGame/Places/Place6 [StroitelGazoprovodGameController]: has the number 5 of another place"},
      {"more pictures than tiles",
       {{kLevel, kStationLine, std::string(kStationLine) + "          - {_index: 6, _image: pictures/games/builder/valve.svg}\n"}},
       std::string(kGame) + "has 7 pictures for 6 tiles: the draw would leave some out"},
      {"fewer pictures than tiles", {{kLevel, kStationLine, ""}},
       std::string(kGame) + "has 5 pictures for 6 tiles: a tile would get none and the pipe could never be finished"},
      {"a tile left out of the list",
       {{kPanel, kTileList, "_strGazImagesGOList: [Tiles/Tile1, Tiles/Tile2, Tiles/Tile3, Tiles/Tile4, Tiles/Tile5]"}},
       std::string(kGame) + "has 5 tiles for 6 places: every place must hold one tile"},
      {"so a tile never dealt to",
       {{kPanel, kTileList, "_strGazImagesGOList: [Tiles/Tile1, Tiles/Tile2, Tiles/Tile3, Tiles/Tile4, Tiles/Tile5]"}},
       "/StroitelGazoprovodGame/Tiles/Tile6 [StroitelGazoprovodGameController]: is not in _strGazImagesGOList: the game never deals to it"},
      {"a single tile", {{kPanel, kTileList, "_strGazImagesGOList: [Tiles/Tile1]"}},
       std::string(kGame) + "has one tile: it always lies on its own place, and the game would be won before it begins"},
      {"a list entry not set", {{kPanel, "Places/Place5, Places/Place6]", "Places/Place5, ~]"}},
       std::string(kGame) + "_strGazPlacesGOList entry 5 is not set"},
  };
  // File names in the cases are relative to this folder. Cases that repeat an edit rely on each
  // one starting from the unedited content, where the text to find is still present.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

// Places are measured by their rect and tiles by their BoxCollider, hence separate edits for the
// two. Both are 210 wide and stand 210 apart, so neighbours just touch: a spacing of 150 makes
// them overlap by 60, and a collider 300 wide makes tiles overlap by 90. Tiles are dealt onto the
// places, so moving the places' grid also brings messages about the tiles.
TEST(BuilderContractTest, PiecesAlikeOutOfReachOrOverEachOtherAreReported) {
  // The loose tile needs two edits: the level gains an object at its root with the collider and
  // controller of a tile, and the list names it by absolute path instead of Tile6, keeping the
  // count at six.
  const std::vector<BrokenContent> cases = {
      {"two pieces with one picture", {{kLevel, kStation, "{_index: 6, _image: pictures/games/builder/marker.svg}"}},
       "/StroitelGazoprovodGame/Places/Place6 [StroitelGazoprovodGameController]: the tile for the place has the same "
       "picture as /StroitelGazoprovodGame/Places/Place5 («pictures/games/builder/marker.svg»): a child cannot tell them apart"},
      {"a piece without a picture", {{kLevel, kStation, "{_index: 6}"}},
       std::string(kGame) + "_strGazImagesList entry 5 has no _image: its tile would show no picture"},
      {"the places laid over one another", {{kPanel, kPlaceGrid, "spacing: [150, 0]\n            origin: [0, -10]\n            name: \"Place{number}\""}},
       "/StroitelGazoprovodGame/Places/Place2 [StroitelGazoprovodGameController]: the place covers "
       "/StroitelGazoprovodGame/Places/Place1: a tile dropped on the shared part lands on only one of them"},
      {"so the tiles dealt onto them too", {{kPanel, kPlaceGrid, "spacing: [150, 0]\n            origin: [0, -10]\n            name: \"Place{number}\""}},
       "/StroitelGazoprovodGame/Tiles/Tile2 [StroitelGazoprovodGameController]: the tile covers /StroitelGazoprovodGame/Tiles/Tile1"},
      {"tiles wider than their places", {{kPanel, "BoxCollider: {_size: [210, 300]}", "BoxCollider: {_size: [300, 300]}"}},
       "/StroitelGazoprovodGame/Tiles/Tile2 [StroitelGazoprovodGameController]: the tile covers /StroitelGazoprovodGame/Tiles/Tile1"},
      {"a tile's collider of no size", {{kPanel, "BoxCollider: {_size: [210, 300]}", "BoxCollider: {_size: [210, 0]}"}},
       "/StroitelGazoprovodGame/Tiles/Tile1 [StroitelGazoprovodGameController]: the tile's collider has no size"},
      {"the places pushed off the bottom of the board",
       {{kPanel, kPlaceGrid, "spacing: [210, 0]\n            origin: [0, -200]\n            name: \"Place{number}\""}},
       "/StroitelGazoprovodGame/Places/Place1 [StroitelGazoprovodGameController]: the place lies beyond the board /StroitelGazoprovodGame/Board"},
      {"so the tiles dealt there too",
       {{kPanel, kPlaceGrid, "spacing: [210, 0]\n            origin: [0, -200]\n            name: \"Place{number}\""}},
       "/StroitelGazoprovodGame/Tiles/Tile1 [StroitelGazoprovodGameController]: the tile lies beyond the board /StroitelGazoprovodGame/Board"},
      {"a place of no size",
       {{kPanel, "              rect: {size: [210, 300]}\n              components:\n                - Image: {_sprite: pictures/games/builder/place.svg",
         "              rect: {size: [210, 0]}\n              components:\n                - Image: {_sprite: pictures/games/builder/place.svg"}},
       "/StroitelGazoprovodGame/Places/Place1 [StroitelGazoprovodGameController]: the place has no size: no tile can be dropped on it"},
      {"a tile off the panel",
       {{kPanel, kTileList, "_strGazImagesGOList: [Tiles/Tile1, Tiles/Tile2, Tiles/Tile3, Tiles/Tile4, Tiles/Tile5, /LooseTile]"},
        {kLevel, "  - prefab: prefabs/level_shell.yaml",
         "  - name: LooseTile\n    rect: {size: [210, 300]}\n    components:\n      - Image: {}\n"
         "      - BoxCollider: {_size: [210, 300]}\n      - StroitelGazoprovodImageController: {}\n"
         "  - prefab: prefabs/level_shell.yaml"}},
       "/LooseTile [StroitelGazoprovodGameController]: the tile is not on the panel /StroitelGazoprovodGame"},
  };
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

// The lights' clip has to end within the 0.5 s the game waits: 0.45 fits, 0.8 does not, and a
// looping clip fails whatever its length. The clip is looked up by the name inside its file, so
// changing that name breaks it even though the file stays where it was.
TEST(BuilderContractTest, TheTownsClipTheClockAndTheNamesTheGameTrustsAreChecked) {
  // Putting n tiles in order takes at most n - 1 swaps, so 12 tiles may need 11, or 66 seconds at
  // 6 seconds each against 60 on the clock. That case also widens the tiles' grid to 12 columns,
  // so that Tile7 to Tile12 exist for the list to name. Renaming the panel likewise changes the
  // level's _nextPanel, which leaves the tiles' search for the game by name as the broken link.
  const std::vector<BrokenContent> cases = {
      {"the town's lights longer than the game waits", {{"clips/builder/gorod_prav.yaml", "length: 0.45", "length: 0.8"}},
       "/StroitelGazoprovodGame/Gorod [StroitelGazoprovodGameController]: the clip \"PravOtvet\" lasts 0.8 s; the game waits 0.5 s"},
      {"the town's lights never ending", {{"clips/builder/gorod_prav.yaml", "length: 0.45\n", "length: 0.45\nwrap: loop\n"}},
       "/StroitelGazoprovodGame/Gorod [StroitelGazoprovodGameController]: the clip \"PravOtvet\" never ends"},
      {"the town's clip renamed", {{"clips/builder/gorod_prav.yaml", "clip: PravOtvet", "clip: Lights"}},
       "the Animation of /StroitelGazoprovodGame/Gorod has no clip \"PravOtvet\""},
      {"the town renamed", {{kPanel, "    - name: Gorod\n", "    - name: Town\n"}},
       std::string(kGame) + "needs a child \"Gorod\""},
      {"more tiles than the clock leaves time to swap",
       {{kPanel, kTileList,
         "_strGazImagesGOList: [Tiles/Tile1, Tiles/Tile2, Tiles/Tile3, Tiles/Tile4, Tiles/Tile5, Tiles/Tile6, Tiles/Tile7, "
         "Tiles/Tile8, Tiles/Tile9, Tiles/Tile10, Tiles/Tile11, Tiles/Tile12]"},
        {kPanel, "            columns: 6\n            spacing: [210, 0]\n            origin: [0, -10]\n            name: \"Tile{number}\"",
         "            columns: 12\n            spacing: [210, 0]\n            origin: [0, -10]\n            name: \"Tile{number}\""}},
       std::string(kGame) + "has 12 tiles: a deal may need 11 swaps, more than the 60 seconds on the clock allow at 6 seconds a swap"},
      {"no key frame", {{kPanel, "        _ramkaGO: Ramka\n", ""}},
       std::string(kGame) + "_ramkaGO is not set: the key frame cannot be shown"},
      {"the panel renamed, so the tiles cannot find their game",
       {{kPanel, "name: StroitelGazoprovodGame", "name: Builder"},
        {kLevel, "_nextPanel: /StroitelGazoprovodGame", "_nextPanel: /Builder"}},
       "/Builder [StroitelGazoprovodGameController]: needs an object \"StroitelGazoprovodGame\" in the scene"},
  };
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
