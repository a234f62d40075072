// The numbers game of level 2 at its busiest, stepping the real level scene headless: the game
// playable, the pointer pressed and released on a tile every other frame, so that every frame reads
// the input on all six tiles and each press asks the colliders which tile is under it. The tile
// pressed is already found, so the game goes on for ever. Counters: frames that allocated.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "engine/core/engine.h"
#include "games/choice/chisla_game_controller.h"
#include "games/choice/chislo.h"
#include "games/choice/chislo_image_controller.h"
#include "level/level_canvas_controller.h"
#include "platform/headless/harness.h"
#include "tests/game/level2_play.h"

namespace {

void BM_NumbersTapping(benchmark::State& state) {
  const auto level = bench::level2_at(level2_play::Game::Numbers, state);
  if (!level) return;
  engine::Harness& h = *level;
  auto& game = *h.component<vetrik::ChislaGameController>("/ChislaGame");
  engine::SceneObject* first = nullptr;
  for (engine::SceneObject* tile : game.chisla_image())
    if (tile->get_component<vetrik::ChisloImageController>()->Chislo()->Index() == 0) first = tile;
  h.tap(first->path());
  h.step(30);
  const engine::Vec2 at = engine::Harness::centre_of(*first);
  long frames_allocating = 0;
  long frames = 0;
  const bool tapping = state.range(0) != 0;
  for (auto _ : state) {
    const long before = bench::allocations();
    if (tapping) h.pointer_down(at);
    h.step();
    if (tapping) h.pointer_up(at);
    h.step();
    frames += 2;
    if (bench::allocations() != before) ++frames_allocating;
  }
  state.counters["frame_us"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate |
                                                                                   benchmark::Counter::kInvert);
  state.counters["pairs_allocating"] = static_cast<double>(frames_allocating);
}
// 1: a press and a release every two frames; 0: the same game left alone, for comparison.
BENCHMARK(BM_NumbersTapping)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
