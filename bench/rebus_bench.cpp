// The rebus of level 3 at its busiest, stepping the real level scene headless: the game playable,
// a letter typed on the physical keys and deleted again in turn, so that every frame reads the
// layout's keys, every other one takes a letter (the press sound, the key's flash, the answer's label
// written anew) and the next deletes it; the game goes on for ever. And the game's own part: the
// keyboard reading the keys, a letter typed and deleted. Counters: allocations.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "engine/io/key.h"
#include "games/choice/rebus_game_controller.h"
#include "games/choice/rebus_keybord_controller.h"
#include "platform/headless/harness.h"
#include "tests/game/level3_play.h"

namespace {

bool reach_the_rebus(engine::Harness& h) { return level3_play::reach(h, "/RebusGame"); }

void BM_RebusTypingFrame(benchmark::State& state) {
  const auto level = bench::level_at("/RebusGame", reach_the_rebus, state);
  if (!level) return;
  engine::Harness& h = *level;
  h.step(30);
  const bool typing = state.range(0) != 0;
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count(
        [&] {
          if (typing) h.key_down(engine::Key::F);
          h.step();
          if (typing) {
            h.key_up(engine::Key::F);
            h.key_down(engine::Key::Backspace);
          }
          h.step();
          if (typing) h.key_up(engine::Key::Backspace);
        },
        2);
  }
  state.counters["frame_us"] =
      benchmark::Counter(static_cast<double>(tally.pieces()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = tally.per_piece();
}
// 1: a letter typed and deleted every two frames; 0: the same game left alone, for comparison.
BENCHMARK(BM_RebusTypingFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The keyboard's step of a frame (the 35 keys it reads) with a letter typed and deleted.
void BM_RebusKeyboardLogic(benchmark::State& state) {
  const auto level = bench::level_at("/RebusGame", reach_the_rebus, state);
  if (!level) return;
  engine::Harness& h = *level;
  h.step(30);
  auto* keyboard = h.component<vetrik::RebusKeybordController>("/RebusGame/Keyboard");
  const std::string letter = "А";
  const std::string del = vetrik::RebusKeybordController::kDel;
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] {
      keyboard->update();
      keyboard->PressButton(letter);
      keyboard->PressButton(del);
    });
  }
  state.counters["allocs_per_letter"] = tally.per_piece();
}
BENCHMARK(BM_RebusKeyboardLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
