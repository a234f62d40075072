#pragma once
// Level 4 played as a child plays it, through the headless harness: a test or a benchmark of one of
// its games opens the level at that game's panel, as if the games before it had been won, and plays
// on to the game taking input. Each game's own moves are in its play helper (<game>_play.h); the quiz
// in quiz_play.h. Each step says whether it worked; it never fails a test by itself.
#include <string>

#include "app/scene_numbers.h"
#include "game/panel_play.h"
#include "platform/headless/harness.h"

namespace level4_play {

inline constexpr int kLevel4 = vetrik::scenes::kFirstLevel + 3;

// Level 4 opened at the game of that panel, on to the game taking input.
inline bool reach(engine::Harness& h, const std::string& panel) {
  return panel_play::open_at(h, kLevel4, panel) && panel_play::start_panel(h, panel);
}

}  // namespace level4_play
