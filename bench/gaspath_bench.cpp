// The gas path's busiest moment in the real level 3, stepped headless: a tile carried by the held
// pointer back and forth across the board and over the places, every frame, while all seven tiles
// read the input and the carried one follows it (drawn over the others).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "engine/core/engine.h"
#include "games/placement/put_gaza_game_controller.h"
#include "games/placement/put_gaza_image_controller.h"
#include "platform/headless/harness.h"
#include "tests/game/level3_play.h"

namespace {

constexpr const char* kGame = "/PutGazaGame";

std::unique_ptr<engine::Harness> at_the_game(benchmark::State& state) {
  return bench::level_at(kGame, [](engine::Harness& h) { return level3_play::reach(h, kGame); }, state);
}

// The first tile taken up by the pointer, held.
vetrik::PutGazaImageController* take_first_tile(engine::Harness& h) {
  auto* game = h.component<vetrik::PutGazaGameController>(kGame);
  engine::SceneObject* tile = game->PutGazaImagesGOList().front();
  h.pointer_down(tile->world_position());
  h.step();
  auto* t = tile->get_component<vetrik::PutGazaImageController>();
  return t->Carried() ? t : nullptr;
}

// Where the pointer is at frame k: sweeping from the left of the board to the right and back, over
// the row of places.
engine::Vec2 sweep(int k) {
  const int step = k % 120;
  const float x = static_cast<float>(step < 60 ? step : 120 - step) * 28.0f - 840.0f;
  return {x, 50.0f};
}

void BM_GasPathDragFrame(benchmark::State& state) {
  auto h = at_the_game(state);
  if (!h) return;
  if (!take_first_tile(*h)) {
    state.SkipWithError("the first tile was not taken up");
    return;
  }
  bench::AllocationTally tally;
  int k = 0;
  for (auto _ : state) {
    h->pointer_move(sweep(k++));
    tally.count([&] { h->step(); });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_GasPathDragFrame)->Unit(benchmark::kMicrosecond);

// The same level with the tiles at rest, waiting for a press: what the rest of the frame costs and
// allocates, beside the drag.
void BM_GasPathIdleFrame(benchmark::State& state) {
  auto h = at_the_game(state);
  if (!h) return;
  h->step(30);
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] { h->step(); });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_GasPathIdleFrame)->Unit(benchmark::kMicrosecond);

// The game's own part of such a frame: the controller's and the seven tiles' per-frame steps, the
// pointer held over the board.
void BM_GasPathGameLogic(benchmark::State& state) {
  auto h = at_the_game(state);
  if (!h) return;
  if (!take_first_tile(*h)) {
    state.SkipWithError("the first tile was not taken up");
    return;
  }
  h->pointer_move(sweep(20));
  h->step();
  auto* game = h->component<vetrik::PutGazaGameController>(kGame);
  std::vector<vetrik::PutGazaImageController*> tiles;
  for (engine::SceneObject* o : game->PutGazaImagesGOList()) tiles.push_back(o->get_component<vetrik::PutGazaImageController>());
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] {
      game->update();
      for (vetrik::PutGazaImageController* t : tiles) t->update();
    });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_GasPathGameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
