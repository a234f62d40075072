#pragma once
// A level loaded headless from the real content and played, as a child plays it, up to one of its
// games ready for input: the start of the benchmarks of that game's busiest moments.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "app/application_controller.h"
#include "app/camera_crop.h"
#include "games/register_game_types.h"
#include "platform/headless/harness.h"
#include "tests/game/level1_play.h"
#include "tests/game/level_play.h"

namespace bench {

// The level of that build number, at its first sentence, played on by `reach` to the game of that
// panel; nullptr, with the benchmark skipped saying why, when the game never becomes playable.
inline std::unique_ptr<engine::Harness> level_at(int level, const std::string& panel,
                                                 const std::function<bool(engine::Harness&)>& reach,
                                                 benchmark::State& state) {
  vetrik::register_game_types();
  vetrik::ApplicationController::Reset();
  vetrik::CameraCrop::Reset();
  engine::HarnessOptions options;
  options.content_root = VETRIK_CONTENT_DIR;
  auto h = std::make_unique<engine::Harness>(options);
  if (!h->load_scene(level)) {
    state.SkipWithError(("scene " + std::to_string(level) + " did not load").c_str());
    return nullptr;
  }
  h->step();
  if (!reach(*h)) {
    state.SkipWithError((panel + " never became playable").c_str());
    return nullptr;
  }
  return h;
}

inline std::unique_ptr<engine::Harness> level1_at(level1_play::Game game, benchmark::State& state) {
  return level_at(level1_play::kLevel1, level1_play::panel(game),
                  [game](engine::Harness& h) { return level1_play::reach(h, game); }, state);
}

inline std::unique_ptr<engine::Harness> level2_at(level_play::Game game, benchmark::State& state) {
  return level_at(level_play::kLevel2, level_play::panel(game),
                  [game](engine::Harness& h) { return level_play::reach(h, game); }, state);
}

}  // namespace bench
