// Finding Vetrik under the snow at its busiest, the real level 1 opened at the game and stepped headless: the
// heaps with someone under them wobbling, and a press on one heap released on another every
// two frames, so that every heap reads the input and asks the colliders, and nothing is opened
// (/1; /0 the same frames left alone).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "tests/game/snow_play.h"

namespace {

// The two heaps the pointer slides between, once the heaps have taken taps for half a second.
void slide_between(engine::Harness& h, engine::Vec2& from, engine::Vec2& to) {
  const auto& heaps = snow_play::game(h)->sneg_images();
  from = engine::Harness::centre_of(*heaps[0]);
  to = engine::Harness::centre_of(*heaps[1]);
  h.step(30);
}

void BM_SnowSlidingFrame(benchmark::State& state) {
  const auto level = bench::level1_at(level1_play::Game::Snow, state);
  if (!level) return;
  engine::Harness& h = *level;
  engine::Vec2 from, to;
  slide_between(h, from, to);
  bench::AllocationTally tally;
  const bool sliding = state.range(0) != 0;
  for (auto _ : state) {
    tally.count(
        [&] {
          if (sliding) h.pointer_down(from);
          h.step();
          if (sliding) h.pointer_up(to);
          h.step();
        },
        2);
  }
  state.counters["allocs_per_frame"] = tally.per_piece();
  state.SetItemsProcessed(tally.pieces());
}
BENCHMARK(BM_SnowSlidingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The game's own part of such frames: the controller's and the six heaps' per-frame steps, the
// pointer just gone down on a heap.
void BM_SnowGameLogic(benchmark::State& state) {
  const auto level = bench::level1_at(level1_play::Game::Snow, state);
  if (!level) return;
  engine::Harness& h = *level;
  engine::Vec2 from, to;
  slide_between(h, from, to);
  auto* game = snow_play::game(h);
  std::vector<vetrik::SnegImageController*> heaps;
  for (engine::SceneObject* o : game->sneg_images()) heaps.push_back(snow_play::heap(o));
  h.pointer_down(from);
  h.step();
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] {
      game->update();
      for (vetrik::SnegImageController* heap : heaps) heap->update();
    });
  }
  state.counters["allocs_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_SnowGameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
