// The word search's content in level 2, read by the check as `vetrik --check` reads it: the real
// puzzles pass (every word along a row or a column of the grid, apart from the others, a letter for
// every cell), and each way of breaking them is named.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

constexpr const char* kLevel = "scenes/level2.yaml";
constexpr const char* kPanel = "prefabs/words_panel.yaml";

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
      {"a letter cell without its label",
       {{kPanel, "                - prefab: prefabs/kit/text/label.yaml\n                  name: Text", "                - name: Text"},
        {kPanel, "components: {Text: {_text: \"\", _fontSize: 60}}", "components: []"}},
       "[PoiskSlovaImageController]: has no child with a Text to show its letter"},
  };
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
