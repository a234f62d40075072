// The word search's content in level 2, read by the check as `vetrik --check` reads it: the real
// puzzles pass (every word along a row or a column of the grid, apart from the others, a letter for
// every cell, the cells and the word labels each in a place of its own), and each way of breaking
// them is named. Then the proof that the words lie apart: exact where it is plain, and bounded.
#include "engine/ui/utf8.h"
#include "game/contract_cases.h"
#include "games/lines/letter_grid.h"

namespace {

using game_test::BrokenContent;
using vetrik::Apart;
using vetrik::GridSteps;

constexpr const char* kLevel = "scenes/level2.yaml";
constexpr const char* kPanel = "prefabs/words_panel.yaml";

// The level's 7 x 8 grid all «А» but two cells «Б» of one colour of a chessboard, (0, 0) and (6, 2).
std::string contrived_grid() {
  std::string grid;
  for (int i = 0; i < 56; ++i) grid += i == 0 || i == 6 * 8 + 2 ? "Б" : "А";
  return grid;
}

// n words «АА».
std::string pairs(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += i ? ", АА" : "АА";
  return out;
}

TEST(WordsContentTest, BrokenPuzzlesAndCellsAreReported) {
  const std::vector<BrokenContent> cases = {
      {"a word the grid does not hold",
       {{kLevel, "МЕТАНЖТЛ\\", "МЕТАЛЖТЛ\\"}},
       "[PoiskSlovaGameController]: puzzle 0 word \"МЕТАН\" is not in the grid along a row or a column"},
      {"a row of letters left out",
       {{kLevel, "ФЭЯЦЗЙЧО\\\n              ", ""}},
       "[PoiskSlovaGameController]: puzzle 0 has 48 letters in _bukvy for 56 letter cells"},
      {"a word longer than any row or column",
       {{kLevel, "ВОДОРОДД\"\n            _slova: [МЕТАН,", "ВОДОРОДД\"\n            _slova: [ГАЗОПРОВОДЫ,"}},
       "puzzle 1 word \"ГАЗОПРОВОДЫ\" has 11 letters; the grid's longest row or column has 8"},
      {"two words that only cross",
       {{kLevel, "ПЛАМЯЩХД\"\n            _slova: [МЕТАН, ГАЗ,", "ПЛАМЯЩХД\"\n            _slova: [МЕТАН, ТОМ,"}},
       "puzzle 0's words cross in the grid: once one is found, another can never be chosen"},
      {"more words than the list has labels",
       {{kPanel, "          - Spisok/Slovo6\n", ""}},
       "puzzle 0 has 6 words for 5 labels of the word list"},
      {"a letter cell without its collider",
       {{kPanel, "                - BoxCollider: {_size: [96, 96]}\n", ""}},
       "/PoiskSlovaGame/Doska/Bukva0_0 [PoiskSlovaImageController]: needs a collider component"},
      {"a word twice in a list, once in small letters",
       {{kLevel, "ПЛАМЯЩХД\"\n            _slova: [МЕТАН, ГАЗ,", "ПЛАМЯЩХД\"\n            _slova: [МЕТАН, метан,"}},
       "puzzle 0's word 1 has the same text as puzzle 0's word 0 («метан»): a child cannot tell them apart"},
      {"two entries of the word list naming one label, so that one word is never listed",
       {{kPanel, "          - Spisok/Slovo6\n", "          - Spisok/Slovo5\n"}},
       "/PoiskSlovaGame/Spisok/Slovo5 [PoiskSlovaGameController]: the word label is given twice"},
      {"the word labels drawn over one another", {{kPanel, "spacing: [0, 110]", "spacing: [0, 50]"}},
       "/PoiskSlovaGame/Spisok/Slovo2 [PoiskSlovaGameController]: the word label covers /PoiskSlovaGame/Spisok/Slovo1"},
      {"the letter cells laid over one another", {{kPanel, "spacing: [104, 104]", "spacing: [60, 104]"}},
       "/PoiskSlovaGame/Doska/Bukva0_1 [PoiskSlovaGameController]: the letter cell covers /PoiskSlovaGame/Doska/Bukva0_0"},
      {"the grid pushed off the bottom of its board", {{kPanel, "origin: [0, 0]", "origin: [0, -100]"}},
       "/PoiskSlovaGame/Doska/Bukva6_0 [PoiskSlovaGameController]: the letter cell lies beyond the board /PoiskSlovaGame/Doska"},
      {"a letter cell's collider of no height", {{kPanel, "BoxCollider: {_size: [96, 96]}", "BoxCollider: {_size: [96, 0]}"}},
       "/PoiskSlovaGame/Doska/Bukva0_0 [PoiskSlovaGameController]: the letter cell's collider has no size"},
      // Fifty-four letters «А» and the two corners «Б» of one colour of a chessboard: the 27 pairs
      // «АА» cannot cover the А cells, but only a search through the placings finds that out.
      {"a grid whose words cannot all lie apart, beyond what the check's bound can search",
       {{kLevel,
         "ВОДОРОДУ\\\n              КСИБШЕАГ\\\n              МЕТАНЖТЛ\\\n              ЮЦКХГБОЕ\\\n              "
         "ШВИФАСМР\\\n              ФЭЯЦЗЙЧО\\\n              ПЛАМЯЩХД\"\n            _slova: [МЕТАН, ГАЗ, АТОМ, "
         "ВОДОРОД, УГЛЕРОД, ПЛАМЯ]",
         contrived_grid() + "\"\n            _slova: [" + pairs(27) + "]"}},
       "scenes/level2.yaml: /PoiskSlovaGame [PoiskSlovaGameController]: could not decide within the check's bound "
       "whether puzzle 0's words all lie in the grid apart from one another"},
      {"a letter cell without its label",
       {{kPanel, "                - prefab: prefabs/kit/text/label.yaml\n                  name: Text", "                - name: Text"},
        {kPanel, "components: {Text: {_text: \"\", _fontSize: 60}}", "components: []"}},
       "[PoiskSlovaImageController]: has no child with a Text to show its letter"},
  };
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

// A grid of rows x columns cells 10 units apart, and each word's places in it.
struct Grid {
  int rows;
  int columns;
  std::string letters;  // row by row

  std::vector<std::vector<std::vector<std::size_t>>> places(const std::vector<std::string>& words) const {
    std::vector<vetrik::LetterCell> cells;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) cells.push_back({{c * 10.0f, -r * 10.0f}, {8, 8}});
    std::vector<std::vector<std::vector<std::size_t>>> out;
    for (const std::string& w : words)
      out.push_back(vetrik::word_places(cells, engine::utf8_decode(letters), engine::utf8_decode(w)));
    return out;
  }
  std::size_t cells() const { return static_cast<std::size_t>(rows * columns); }
};

std::vector<std::string> repeated(const std::string& word, int n) { return std::vector<std::string>(n, word); }

TEST(WordsProofTest, WhatIsPlainlyImpossibleIsDecidedWithoutASearch) {
  const Grid square{2, 2, "АААА"};
  GridSteps none(0);
  EXPECT_EQ(vetrik::words_fit_apart(square.places(repeated("АА", 3)), square.cells(), none), Apart::no)
      << "six letters for four cells";
  EXPECT_EQ(vetrik::words_fit_apart(square.places({"АА", "Б"}), square.cells(), none), Apart::no)
      << "a word with no place";
  EXPECT_FALSE(none.spent());
}

TEST(WordsProofTest, TheSearchDecidesSmallGridsExactlyAndGivesUpAtItsBudget) {
  // Two pairs «АБ» lie apart along the top row and the bottom row read backwards.
  const Grid cross{2, 2, "АББА"};
  GridSteps enough(1000);
  EXPECT_EQ(vetrik::words_fit_apart(cross.places({"АБ", "БА"}), cross.cells(), enough), Apart::yes);
  // A 4 x 4 chessboard without two corners of one colour: seven pairs cannot cover it, which only
  // trying every placing shows.
  const Grid mutilated{4, 4, "БААААААААААААААБ"};
  GridSteps search(1'000'000);
  EXPECT_EQ(vetrik::words_fit_apart(mutilated.places(repeated("АА", 7)), mutilated.cells(), search), Apart::no);
  EXPECT_FALSE(search.spent());
  // The level's grid made so: 27 pairs on 54 cells, far more placings than any budget tries.
  const Grid level{7, 8, contrived_grid()};
  GridSteps bounded(100'000);
  EXPECT_EQ(vetrik::words_fit_apart(level.places(repeated("АА", 27)), level.cells(), bounded), Apart::undecided);
  EXPECT_TRUE(bounded.spent());
  // One pair fewer leaves room enough, and the same budget finds the placing.
  GridSteps same(100'000);
  EXPECT_EQ(vetrik::words_fit_apart(level.places(repeated("АА", 26)), level.cells(), same), Apart::yes);
}

}  // namespace
