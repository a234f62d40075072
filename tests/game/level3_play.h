#pragma once
// Level 3 played as a child plays it, through the headless harness: each of its games won by its own
// moves (the pipeline choice, the gas path, the pipeline builder, the picture puzzle, the rebus and
// the quiz: <game>_play.h), so that a test or a benchmark of any of them opens the level at that game
// (reach) or, for the level as a whole, comes to it through the games before it (reach_through).
// Each step says whether it worked; it never fails a test by itself, so benchmarks use it too.
#include <string>

#include "app/scene_numbers.h"
#include "game/builder_play.h"
#include "game/gaspath_play.h"
#include "game/panel_play.h"
#include "game/pipechoice_play.h"
#include "game/puzzle_play.h"
#include "game/quiz_play.h"
#include "game/rebus_play.h"
#include "platform/headless/harness.h"

namespace level3_play {

inline constexpr int kLevel3 = vetrik::scenes::kFirstLevel + 2;

// Level 3's games in the order the level plays them, each by its panel.
enum class Game { Pipechoice, Gaspath, Builder, Puzzle, Rebus, Quiz };
inline constexpr const char* kGamePanels[] = {pipechoice_play::kGame, gaspath_play::kGame, builder_play::kGame,
                                              puzzle_play::kGame,     rebus_play::kGame,   quiz_play::kGame};
inline const char* panel(Game g) { return kGamePanels[static_cast<int>(g)]; }

// From a dialogue (or the end of the game before, or the level opened at the game) to the game
// taking input.
inline bool start_game(engine::Harness& h, Game g) { return panel_play::start_panel(h, panel(g)); }

// Level 3 opened at the game of that panel ("/GazoprovodGame"), on to the game taking input.
inline bool reach(engine::Harness& h, const std::string& panel) {
  return panel_play::open_at(h, kLevel3, panel) && panel_play::start_panel(h, panel);
}
inline bool reach(engine::Harness& h, Game g) { return reach(h, panel(g)); }

// The game won by its own moves, without a mistake.
inline bool win(engine::Harness& h, Game g) {
  switch (g) {
    case Game::Pipechoice: return pipechoice_play::win(h);
    case Game::Gaspath: return gaspath_play::win(h);
    case Game::Builder: return builder_play::win(h);
    case Game::Puzzle: return puzzle_play::win(h);
    case Game::Rebus: return rebus_play::win(h);
    case Game::Quiz: return quiz_play::win(h);
  }
  return false;
}

}  // namespace level3_play
