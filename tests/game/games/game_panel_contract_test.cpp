// The kit's game panel, which every game stands on, changed in one place so that its board is not
// seen while the game is played, and what `vetrik --check` says about it for every game.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

// The panel's clips and animator are shared by the games, so one edit is enough to hide a board.
// What counts is the state the animator rests in once the opening is over, and the value the panel
// is left with there.
TEST(GamePanelContractTest, AnOpeningThatLeavesTheBoardSeeThroughOrFlatIsReported) {
  // The common start of the three reports about the shown pose. It is a std::string so that the
  // literals around it can be joined with +; the reports on Hidden and Opening spell out their own
  // state and clip.
  const std::string shown = "the state \"Shown\" of animators/game_panel.yaml (clips/game_panel/shown.yaml) leaves ";
  // A case holds its description, the edits as file, old text and new text, and a piece of the
  // expected report. Without the step to Shown the panel rests in Opening, whose last key at 0.6 s
  // then gives alpha 0.6. The last case takes the alpha track out of all three clips, so that the
  // loaded alpha of 0 is what remains.
  const std::vector<BrokenContent> cases = {
      {"the opening going on to the hidden pose",
       {{"animators/game_panel.yaml", "{from: Opening, to: Shown}", "{from: Opening, to: Hidden}"}},
       "/MemoryGame [GameController]: the state \"Hidden\" of animators/game_panel.yaml "
       "(clips/game_panel/hidden.yaml) leaves the panel see-through (group alpha 0) while the game is played"},
      {"the shown pose's alpha copied from the hidden one",
       {{"clips/game_panel/shown.yaml", "property: group.alpha\n    keys: [[0, 1]]",
         "property: group.alpha\n    keys: [[0, 0]]"}},
       "/NaitiVetrikaGamePanel [GameController]: " + shown +
           "the panel see-through (group alpha 0) while the game is played"},
      {"the shown pose half faded",
       {{"clips/game_panel/shown.yaml", "property: group.alpha\n    keys: [[0, 1]]",
         "property: group.alpha\n    keys: [[0, 0.5]]"}},
       "/ChislaGame [GameController]: " + shown + "the panel see-through (group alpha 0.5) while the game is played"},
      {"the shown pose flat",
       {{"clips/game_panel/shown.yaml", "property: scale.y\n    keys: [[0, 1]]",
         "property: scale.y\n    keys: [[0, 0]]"}},
       "/MemoryGame [GameController]: " + shown +
           "the panel flat (scale.y 0), so it is not seen while the game is played"},
      {"a panel whose opening stays in its own state and fades only half-way (the shown state left out)",
       {{"animators/game_panel.yaml", "  - {from: Opening, to: Shown}\n", ""},
        {"clips/game_panel/opening.yaml", "keys: [[0, 0], [0.6, 1]]", "keys: [[0, 0], [0.6, 0.6]]"}},
       "the state \"Opening\" of animators/game_panel.yaml (clips/game_panel/opening.yaml) leaves the panel "
       "see-through (group alpha 0.6) while the game is played"},
      {"a panel with no clip driving its alpha, left at the kit's see-through start",
       {{"clips/game_panel/opening.yaml", "  - property: group.alpha\n    keys: [[0, 0], [0.6, 1]]\n", ""},
        {"clips/game_panel/shown.yaml", "  - property: group.alpha\n    keys: [[0, 1]]\n", ""},
        {"clips/game_panel/hidden.yaml", "  - property: group.alpha\n    keys: [[0, 0]]\n", ""}},
       "[GameController]: no clip sets its group alpha, and its loaded one leaves the panel see-through "
       "(group alpha 0) while the game is played"},
  };
  // The edits apply to the game's real content, so the old texts, with their line breaks and
  // indentation, must follow the YAML files when those are reformatted.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
