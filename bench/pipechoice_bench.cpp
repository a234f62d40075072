// The pipeline choice's busiest moment in the real level 3, stepped headless: the game answered
// without a pause, the right button's digit key pressed as soon as the game takes input again, so
// that nearly every frame plays a button's reaction (its colour, its bounce) while the game reads
// the nine digit keys and waits for the clip, and each answer brings the next picture and its count.
// When the last picture is on show the first is shown again, outside the timing, so the game goes on.
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "engine/core/engine.h"
#include "games/choice/gazoprovod_game_controller.h"
#include "platform/headless/harness.h"
#include "tests/game/level3_play.h"
#include "tests/game/pipechoice_play.h"

namespace {

std::unique_ptr<engine::Harness> level3_at_the_game(benchmark::State& state) {
  return bench::level_at(
      pipechoice_play::kGame, [](engine::Harness& h) { return level3_play::reach(h, pipechoice_play::kGame); }, state);
}

void BM_PipechoiceAnsweringFrame(benchmark::State& state) {
  const auto level = level3_at_the_game(state);
  if (!level) return;
  engine::Harness& h = *level;
  auto& game = pipechoice_play::game(h);
  const int last = static_cast<int>(game.random_gaz_list().size()) - 1;
  bench::AllocationTally frames;
  bench::AllocationTally answers;
  int held = -1;
  for (auto _ : state) {
    if (!game.DoNot() && game.target_gazoprovod() == game.random_gaz_list()[static_cast<std::size_t>(last)]) {
      state.PauseTiming();
      game.SetGazoprovodImage(0);
      state.ResumeTiming();
    }
    if (held >= 0) {
      h.key_up(pipechoice_play::digit(held));
      held = -1;
    }
    if (!game.DoNot()) {
      held = pipechoice_play::button(h, true);
      h.key_down(pipechoice_play::digit(held));
      answers.count([&] { h.step(); });
    } else {
      frames.count([&] { h.step(); });
    }
  }
  state.counters["allocations_per_reacting_frame"] = frames.per_piece();
  state.counters["allocations_per_answer"] = answers.per_piece();
  state.counters["answers"] = static_cast<double>(answers.pieces());
}
BENCHMARK(BM_PipechoiceAnsweringFrame)->Unit(benchmark::kMicrosecond);

// The same level with the picture on show and nothing chosen: what the rest of the frame costs and
// allocates, beside the answering.
void BM_PipechoiceIdleFrame(benchmark::State& state) {
  const auto level = level3_at_the_game(state);
  if (!level) return;
  engine::Harness& h = *level;
  h.step(30);
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] { h.step(); });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_PipechoiceIdleFrame)->Unit(benchmark::kMicrosecond);

// The game's own part of a frame: its controller reading the digit keys while a reaction plays.
void BM_PipechoiceGameLogic(benchmark::State& state) {
  const auto level = level3_at_the_game(state);
  if (!level) return;
  engine::Harness& h = *level;
  auto& game = pipechoice_play::game(h);
  h.key_down(pipechoice_play::digit(pipechoice_play::button(h, false)));
  h.step();
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] { game.update(); });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_PipechoiceGameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
