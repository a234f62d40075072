// The gas molecule's busiest moment in the real level 2, stepped headless: all nine atoms drifting
// (and pushing off), three right links following them and a fourth line being drawn by the held
// pointer. Each iteration is one whole headless frame (the engine's frame with the draw list); the
// counter allocs_per_frame counts heap allocations during the measured frames.
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "games/lines/molekula_gaz_game_controller.h"
#include "level/level_canvas_controller.h"
#include "platform/headless/harness.h"
#include "tests/game/level2_play.h"

namespace {

void BM_MoleculeFrameFourLines(benchmark::State& state) {
  const auto level = bench::level2_at(level2_play::Game::Molecule, state);
  if (!level) return;
  engine::Harness& h = *level;
  auto& game = *h.component<vetrik::MolekulaGazGameController>("/MolekulaGazGame");
  engine::SceneObject* c = level2_play::atom_picture(h, level2_play::Atom::Central);
  for (int k = 0; k < 3; ++k) {
    engine::SceneObject* partner = level2_play::atom_picture(h, level2_play::Atom::Partner, k);
    h.pointer_down(c->world_position());
    h.step();
    h.pointer_up(partner->world_position());
    h.step();
  }
  h.pointer_down(c->world_position());
  h.step();
  h.step(60);
  float x = 0;
  bench::AllocationTally tally;
  for (auto _ : state) {
    x = x > 600 ? -600 : x + 5;
    h.pointer_move({x, -100});
    tally.count([&] { h.step(); });
  }
  state.counters["lines"] = game.CurrLines() + 1;
  state.counters["allocs_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_MoleculeFrameFourLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
