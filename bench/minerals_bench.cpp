// The minerals game's busiest moment in the real level 1, the level opened at the game and stepped
// headless: five right links shown and a sixth line being drawn by the held pointer across
// the board. Each iteration is one whole headless frame (the engine's frame with the draw list); the
// counter allocs_per_frame counts heap allocations during the measured frames.
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "tests/game/minerals_play.h"

namespace {

void BM_MineralsFrameSixLines(benchmark::State& state) {
  const auto level = bench::level1_at(level1_play::Game::Minerals, state);
  if (!level) return;
  engine::Harness& h = *level;
  auto& game = minerals_play::game(h);
  for (int pair = 1; pair < game.KolvoPar(); ++pair)
    panel_play::drag(h, minerals_play::picture(h, pair), minerals_play::caption(h, pair));
  h.pointer_down(minerals_play::picture(h, game.KolvoPar())->world_position());
  h.step();
  h.step(60);
  float y = 0;
  bench::AllocationTally tally;
  for (auto _ : state) {
    y = y > 350 ? -350 : y + 5;
    h.pointer_move({0, y});
    tally.count([&] { h.step(); });
  }
  state.counters["lines"] = game.CurrLines() + 1;
  state.counters["allocs_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_MineralsFrameSixLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
