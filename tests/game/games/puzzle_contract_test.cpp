// Picture-puzzle content the game cannot cut, lay out or let a child play, each made by changing the
// real content in one place, and what `vetrik --check` says about it.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

// The cases quote this prefab to the character, line breaks and indentation included, so a change
// to its layout or numbers has to be carried into the texts they replace.
constexpr const char* kPanel = "prefabs/puzzle_panel.yaml";
// The level, not the prefab, holds the picture list and the `_nextPanel` path that names the
// puzzle panel. Cases about either edit this file.
constexpr const char* kLevel = "scenes/level3.yaml";
// Stands between an object's path and the complaint, and ends in a space so the complaint can
// follow directly. It is wrapped in std::string wherever it is joined, since two C strings cannot
// be added with +.
constexpr const char* kType = "[PuzzleGameController]: ";

// Pictures, grid and frame have to agree: 800 x 600 in 3 rows of 4 gives pieces of 200 x 200 and
// fills a frame of 800 x 600. With 3 columns, 800 / 3 leaves 2 pixels over. A grid of 1 x 1
// divides evenly too, so it needs a complaint of its own.
TEST(PuzzleContractTest, PicturesTheGridCannotCutAndAFrameOfAnotherSizeAreReported) {
  // Left open inside its bracket: each case that uses it goes on with the picture's size. Entries
  // count from 0, so gas_carrier.svg, third in the level's list, is entry 2.
  const std::string station = "_puzzleImages entry 0 (pictures/games/puzzle/compressor_station.svg, ";
  // Each case gives what is broken, the replacements as file, old text and new text, and the
  // message expected. The picture widened to 840 still divides by 4 columns (210 each), so its
  // complaint is about the frame and not about the grid.
  const std::vector<BrokenContent> cases = {
      {"a grid the pictures are no whole number of cells of",
       {{kPanel, "_countCell: 4", "_countCell: 3"}},
       station + "800 x 600) is not a whole number of cells of the grid of 3 x 3: its last pixels would be in no piece"},
      {"a frame larger than the pictures",
       {{kPanel, "name: PuzzleImage\n      position: [-340, 20]\n      rect: {size: [800, 600]}",
         "name: PuzzleImage\n      position: [-340, 20]\n      rect: {size: [820, 600]}"}},
       "/PuzzleGamePanel/PuzzleImage " + std::string(kType) + "is 820 x 600, but " + station +
           "800 x 600) is not: the pieces would not fill the frame, one pixel one unit"},
      {"a picture drawn at another size",
       {{"pictures/games/puzzle/gas_carrier.svg", "width=\"800\" height=\"600\" viewBox=\"0 0 800 600\"",
         "width=\"840\" height=\"600\" viewBox=\"0 0 840 600\""}},
       "is 800 x 600, but _puzzleImages entry 2 (pictures/games/puzzle/gas_carrier.svg, 840 x 600) is not"},
      {"a grid of one piece",
       {{kPanel, "_countRow: 3\n        _countCell: 4", "_countRow: 1\n        _countCell: 1"}},
       std::string(kType) + "has a grid of one piece: there is nothing to shuffle or to put together"},
      {"a grid without rows",
       {{kPanel, "_countRow: 3", "_countRow: 0"}},
       std::string(kType) + "has a grid of 0 rows and 4 columns: at least one of each is needed"},
      {"no picture",
       {{kLevel,
         "        _puzzleImages:\n          - pictures/games/puzzle/compressor_station.svg\n"
         "          - pictures/games/puzzle/pipeline_tundra.svg\n          - pictures/games/puzzle/gas_carrier.svg\n"
         "          - pictures/games/puzzle/underground_storage.svg\n",
         ""}},
       std::string(kType) + "has no picture in _puzzleImages"},
      {"an empty entry among the pictures",
       {{kLevel, "          - pictures/games/puzzle/gas_carrier.svg", "          - ~"}},
       "_puzzleImages entry 2 has no picture: a game that draws it would have no pieces"},
  };
  // The macro has to be a string literal, as it is joined to "/content" by adjacency. The messages
  // quote values of the real content, such as 800 x 600 and 4 columns, so they change along with
  // it.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

// The positions are centres. ScrollUp at 385, 110 high, ends at 330, just above the list's top at
// 320; moved to 300 it reaches down to 245. The frame's bottom is 20 - 300 = -280 and loose pieces
// may lie 50 lower, to -330, so a full-picture button centred at -300 is among them. With the
// frame at -700, piece 1 at the bottom left is centred at -700 - 400 + 100 = -1000.
TEST(PuzzleContractTest, AListPiecesDoNotFitButtonsOutOfReachAndAPictureThatCannotBeClosedAreReported) {
  // Some faults take two replacements to stand alone. Renaming the list's content or the panel
  // also changes the reference to it, so that only the lookup by the fixed name fails. The full
  // picture has two buttons that close it, and both lose their call, since either one would be
  // enough.
  const std::vector<BrokenContent> cases = {
      {"a list narrower than a piece",
       {{kPanel, "position: [590, 0]\n      rect: {size: [280, 640]}", "position: [590, 0]\n      rect: {size: [180, 640]}"}},
       "/PuzzleGamePanel/PuzzlePanel " + std::string(kType) + "is 180 x 640: a piece of 200 x 200 would not show whole in it"},
      {"the list's content renamed",
       {{kPanel, "- ScrollView: {_content: ScrollPanel}", "- ScrollView: {_content: Content}"},
        {kPanel, "        - name: ScrollPanel", "        - name: Content"}},
       "/PuzzleGamePanel/PuzzlePanel " + std::string(kType) + "needs a child \"ScrollPanel\""},
      {"no button scrolls up",
       {{kPanel, "_estUp: true", "_estUp: false"}},
       std::string(kType) + "has no ScrollButton with _estUp: the list cannot be scrolled up by a tap"},
      {"a scroll button over the list",
       {{kPanel, "name: ScrollUp\n      position: [590, 385]", "name: ScrollUp\n      position: [590, 300]"}},
       "/PuzzleGamePanel/ScrollUp " + std::string(kType) +
           "the scroll button /PuzzleGamePanel/ScrollUp covers the list /PuzzleGamePanel/PuzzlePanel"},
      {"a scroll button too low for a finger",
       {{kPanel, "name: ScrollUp\n      position: [590, 385]\n      rect: {size: [220, 110]}",
         "name: ScrollUp\n      position: [590, 385]\n      rect: {size: [220, 60]}"}},
       "the scroll button /PuzzleGamePanel/ScrollUp is 220 x 60 units: smaller than 90 across, too small for a finger"},
      {"a scroll button the pointer passes through",
       {{kPanel, "- Image: {_sprite: pictures/games/puzzle/arrow_down.svg}",
         "- Image: {_sprite: pictures/games/puzzle/arrow_down.svg, _raycastTarget: false}"}},
       "/PuzzleGamePanel/ScrollDown " + std::string(kType) + "needs an Image that takes the pointer"},
      {"the full-picture button where loose pieces lie",
       {{kPanel, "position: [230, -390]", "position: [230, -300]"}},
       "the full-picture button /PuzzleGamePanel/FullImageButton covers the field loose pieces lie in"},
      {"the frame off the picture's edge",
       {{kPanel, "name: PuzzleImage\n      position: [-340, 20]", "name: PuzzleImage\n      position: [-700, 20]"}},
       "/PuzzleGamePanel/PuzzleImage " + std::string(kType) + "the place of piece 1 lies beyond the picture's edge"},
      {"a button that shows no picture",
       {{kPanel, "call: FullImageController.setActiveImage, arg: 1", "call: FullImageController.setActiveImage, arg: 0"}},
       "/PuzzleGamePanel/FullImageButton " + std::string(kType) +
           "does not call FullImageController.setActiveImage with 1 on /PuzzleGamePanel/FullImagePanel"},
      {"a picture no tap closes",
       {{kPanel, "            - Image: {}\n            - Button: {_onClick: [{target: .., call: FullImageController.setActiveImage, arg: 0}]}",
         "            - Image: {}"},
        {kPanel, "close.svg}\n            - Button: {_onClick: [{target: .., call: FullImageController.setActiveImage, arg: 0}]}",
         "close.svg}"}},
       "/PuzzleGamePanel/FullImagePanel " + std::string(kType) +
           "has no button calling FullImageController.setActiveImage with 0 on it: a tap could never close the picture"},
      {"the panel renamed, so the pieces cannot find their game",
       {{kPanel, "name: PuzzleGamePanel", "name: Puzzle"}, {kLevel, "_nextPanel: /PuzzleGamePanel", "_nextPanel: /Puzzle"}},
       "/Puzzle " + std::string(kType) + "is named \"Puzzle\"; its pieces and scroll buttons look for \"PuzzleGamePanel\""},
      {"no frame for the keys",
       {{kPanel, "        _ramkaGO: Ramka\n", ""}},
       std::string(kType) + "_ramkaGO is not set: the keys' frame cannot be shown"},
  };
  // The cases do not build on each other: one moves ScrollUp from 385 to 300, and the next again
  // looks for it at 385. Every old text has to match the unchanged content.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
