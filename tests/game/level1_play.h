#pragma once
// Level 1 played as a child plays it, through the headless harness: each of its games won by its own
// moves (snow_play.h, minerals_play.h, differences_play.h, maze_play.h, quiz_play.h), so that a test
// or a benchmark of any of them opens the level at that game (reach) or, for the level as a whole,
// comes to it through the dialogues and games before it (reach_through).
// Each step says whether it worked; it never fails a test by itself, so benchmarks use it too.
#include "app/scene_numbers.h"
#include "game/differences_play.h"
#include "game/maze_play.h"
#include "game/minerals_play.h"
#include "game/panel_play.h"
#include "game/quiz_play.h"
#include "game/snow_play.h"

namespace level1_play {

inline constexpr int kLevel1 = vetrik::scenes::kFirstLevel;

// Level 1's games in the order the level plays them, each by its panel.
enum class Game { Snow, Minerals, Differences, Maze, Quiz };
inline constexpr const char* kGamePanels[] = {snow_play::kGame, minerals_play::kPanel, differences_play::kGame,
                                              maze_play::kGame, quiz_play::kGame};
inline const char* panel(Game g) { return kGamePanels[static_cast<int>(g)]; }

// From a dialogue (or the end of the game before, or the level opened at the game) to the game
// taking input.
inline bool start_game(engine::Harness& h, Game g) { return panel_play::start_panel(h, panel(g)); }

// Plays the game just started to a win, without a mistake.
inline bool win(engine::Harness& h, Game g) {
  switch (g) {
    case Game::Snow: return snow_play::win(h);
    case Game::Minerals: return minerals_play::win(h);
    case Game::Differences: return differences_play::win(h);
    case Game::Maze: return maze_play::win_maze(h);
    case Game::Quiz: return quiz_play::win(h);
  }
  return false;
}

// Level 1 loaded and opened at the game's panel, as if the games before it had been won, on to the
// game taking input.
inline bool reach(engine::Harness& h, Game g) { return panel_play::open_at(h, kLevel1, panel(g)) && start_game(h, g); }

// Level 1, loaded and at its first sentence, up to the dialogue before the game: every game before
// it started and won, as a child comes to it.
inline bool play_up_to(engine::Harness& h, Game g) {
  for (int before = 0; before < static_cast<int>(g); ++before)
    if (!start_game(h, static_cast<Game>(before)) || !win(h, static_cast<Game>(before))) return false;
  return true;
}
// The same, on to the game taking input.
inline bool reach_through(engine::Harness& h, Game g) { return play_up_to(h, g) && start_game(h, g); }

}  // namespace level1_play
