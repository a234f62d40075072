#pragma once
// Level 1 loaded headless from the real content and played, as a child plays it, up to one of its
// games ready for input: the start of the benchmarks of that game's busiest moments.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/application_controller.h"
#include "app/camera_crop.h"
#include "app/register_game_types.h"
#include "platform/headless/harness.h"
#include "tests/game/level1_play.h"

namespace bench {

// nullptr, with the benchmark skipped saying why, when the game never becomes playable.
inline std::unique_ptr<engine::Harness> level1_at(level1_play::Game game, benchmark::State& state) {
  vetrik::register_game_types();
  vetrik::ApplicationController::Reset();
  vetrik::CameraCrop::Reset();
  engine::HarnessOptions options;
  options.content_root = VETRIK_CONTENT_DIR;
  auto h = std::make_unique<engine::Harness>(options);
  if (!h->load_scene(level1_play::kLevel1)) {
    state.SkipWithError("level 1 did not load");
    return nullptr;
  }
  h->step();
  if (!level1_play::reach(*h, game)) {
    state.SkipWithError((std::string(level1_play::panel(game)) + " never became playable").c_str());
    return nullptr;
  }
  return h;
}

}  // namespace bench
