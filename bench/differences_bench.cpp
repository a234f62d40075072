// The find-the-differences game's busiest moment in the real level 1, stepped headless: the frame
// of a tap on a difference's mark (the tap test of both pictures, the collider under the pointer,
// both marks shown, the tap's pause begun), and a frame of searching, the pointer moving over the
// pictures. Between taps the game is put back outside the timing, so that every measured tap finds
// a difference.
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "engine/core/scene.h"
#include "games/find/otlichie_image_controller.h"
#include "level/level_canvas_controller.h"
#include "tests/game/differences_play.h"

namespace {

using namespace differences_play;

void put_back(engine::Harness& h, vetrik::NaitiOtlichiiaGameController& game) {
  game.stop_all_routines();
  game.DoNot(false);
  h.component<vetrik::LevelCanvasController>("/LevelMainCanvas")->SetKolvoOshibok(0);
  for (const auto* marks : {&game.OtlichiiaLeft(), &game.OtlichiiaRight()})
    for (engine::SceneObject* o : *marks) o->get_component<vetrik::OtlichieImageController>()->Init();
}

void BM_DifferencesTapFrame(benchmark::State& state) {
  const auto level = bench::level1_at(level1_play::Game::Differences, state);
  if (!level) return;
  engine::Harness& h = *level;
  auto& game = *h.component<vetrik::NaitiOtlichiiaGameController>(kGame);
  const engine::Vec2 target = engine::Harness::centre_of(*h.find(mark(3, false)));
  bench::AllocationTally tally;
  for (auto _ : state) {
    state.PauseTiming();
    put_back(h, game);
    h.pointer_up(target);
    h.step();
    h.pointer_down(target);
    state.ResumeTiming();
    tally.count([&] { h.step(); });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_DifferencesTapFrame)->Unit(benchmark::kMicrosecond);

void BM_DifferencesSearchingFrame(benchmark::State& state) {
  const auto level = bench::level1_at(level1_play::Game::Differences, state);
  if (!level) return;
  engine::Harness& h = *level;
  const engine::SceneObject& left = *h.find(std::string(kGame) + "/Left");
  const engine::Vec2 c = left.world_position();
  bench::AllocationTally tally;
  for (auto _ : state) {
    h.pointer_move({c.x + static_cast<float>(tally.pieces() % 400) - 200, c.y});
    tally.count([&] { h.step(); });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_DifferencesSearchingFrame)->Unit(benchmark::kMicrosecond);

// The game's own part of a tap's frame: its per-frame step on a pointer gone down over a mark.
void BM_DifferencesTapLogic(benchmark::State& state) {
  const auto level = bench::level1_at(level1_play::Game::Differences, state);
  if (!level) return;
  engine::Harness& h = *level;
  auto& game = *h.component<vetrik::NaitiOtlichiiaGameController>(kGame);
  h.pointer_down(engine::Harness::centre_of(*h.find(mark(3, false))));
  h.step();
  bench::AllocationTally tally;
  for (auto _ : state) {
    state.PauseTiming();
    put_back(h, game);
    state.ResumeTiming();
    tally.count([&] { game.update(); });
  }
  state.counters["allocations_per_tap"] = tally.per_piece();
}
BENCHMARK(BM_DifferencesTapLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
