#pragma once
// A level loaded headless from the real content, opened at one of its games and played, as a child
// plays it, up to the game ready for input: the start of the benchmarks of that game's busiest moments.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "app/application_controller.h"
#include "app/camera_crop.h"
#include "games/register_game_types.h"
#include "platform/headless/harness.h"
#include "tests/game/level1_play.h"
#include "tests/game/level2_play.h"

namespace bench {

// A level opened at the game of that panel, as if the games before it had been won, and played on
// by `reach` to the game taking input; nullptr, with the benchmark skipped saying why, when the level
// does not load or the game never becomes playable.
inline std::unique_ptr<engine::Harness> level_at(const std::string& panel,
                                                 const std::function<bool(engine::Harness&)>& reach,
                                                 benchmark::State& state) {
  vetrik::register_game_types();
  vetrik::ApplicationController::Reset();
  vetrik::CameraCrop::Reset();
  engine::HarnessOptions options;
  options.content_root = VETRIK_CONTENT_DIR;
  auto h = std::make_unique<engine::Harness>(options);
  if (!reach(*h)) {
    const std::string why = h->errors().empty() ? panel + " never became playable" : h->errors().front();
    state.SkipWithError(why.c_str());
    return nullptr;
  }
  return h;
}

inline std::unique_ptr<engine::Harness> level1_at(level1_play::Game game, benchmark::State& state) {
  return level_at(level1_play::panel(game),
                  [game](engine::Harness& h) { return level1_play::reach(h, game); }, state);
}

inline std::unique_ptr<engine::Harness> level2_at(level2_play::Game game, benchmark::State& state) {
  return level_at(level2_play::panel(game),
                  [game](engine::Harness& h) { return level2_play::reach(h, game); }, state);
}

}  // namespace bench
