#pragma once
// Level 1 played as a child plays it, through the headless harness: each of its games reached
// through the dialogue before it and won by its own moves (find_play.h, minerals_play.h,
// find_differences_play.h, maze_play.h, and the quiz of level_play.h), so that a test or a
// benchmark of any of its games reaches it the way a child does, through the games before it.
// Each step says whether it worked; it never fails a test by itself, so benchmarks use it too.
#include "app/scene_numbers.h"
#include "game/find_differences_play.h"
#include "game/find_play.h"
#include "game/level_play.h"
#include "game/maze_play.h"
#include "game/minerals_play.h"

namespace level1_play {

inline constexpr int kLevel1 = vetrik::scenes::kFirstLevel;

// Level 1's games in the order the level plays them, each by its panel.
enum class Game { Snow, Minerals, Differences, Maze, Quiz };
inline constexpr const char* kGamePanels[] = {find_play::kGame, minerals_play::kPanel, find_differences_play::kGame,
                                              maze_play::kGame, "/ViktorinaGame"};
inline const char* panel(Game g) { return kGamePanels[static_cast<int>(g)]; }

// From a dialogue (or the end of the game before) to the game taking input.
inline bool start_game(engine::Harness& h, Game g) { return level_play::start_panel(h, panel(g)); }

// Plays the game just started to a win, without a mistake.
inline bool win(engine::Harness& h, Game g) {
  switch (g) {
    case Game::Snow: return find_play::win(h);
    case Game::Minerals: return minerals_play::win(h);
    case Game::Differences: return find_differences_play::win(h);
    case Game::Maze: return maze_play::win_maze(h);
    case Game::Quiz: return level_play::play_quiz(h);
  }
  return false;
}

// Level 1, loaded and at its first sentence, up to the dialogue before the game: every game before
// it started and won.
inline bool play_up_to(engine::Harness& h, Game g) {
  for (int before = 0; before < static_cast<int>(g); ++before)
    if (!start_game(h, static_cast<Game>(before)) || !win(h, static_cast<Game>(before))) return false;
  return true;
}
// The same, on to the game taking input.
inline bool reach(engine::Harness& h, Game g) { return play_up_to(h, g) && start_game(h, g); }

}  // namespace level1_play
