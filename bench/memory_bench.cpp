// The memory cards' busiest moment in the real level 2, stepped headless: all twelve cards playing
// their opening at once (each turning twice, its clip calling setImageCard), with every card reading
// the input each frame. The deal is made again whenever the opening has ended, outside the timing,
// so every measured frame has all clips playing.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/application_controller.h"
#include "games/register_game_types.h"
#include "bench/allocation_count.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "games/pairs/card_image_controller.h"
#include "games/pairs/memory_game_controller.h"
#include "level/level_canvas_controller.h"
#include "platform/headless/harness.h"
#include "tests/game/level2_play.h"

namespace {

// Level 2 opened at the memory cards and their rules closed: the opening has begun.
bool reach_the_cards(engine::Harness& h) {
  const char* cards = level2_play::panel(level2_play::Game::Memory);
  return panel_play::open_at(h, level2_play::kLevel2, cards) &&
         panel_play::step_until(h, [&] { return panel_play::rules_ready(h); }, 60 * 6) && panel_play::close_rules(h);
}

void BM_MemoryOpeningFrame(benchmark::State& state) {
  vetrik::register_game_types();
  vetrik::ApplicationController::Reset();
  engine::Harness h;
  if (!reach_the_cards(h)) {
    state.SkipWithError("the memory cards' rules never came");
    return;
  }
  auto* game = h.component<vetrik::MemoryGameController>("/MemoryGame");
  auto* first = h.component<engine::Animation>("/MemoryGame/Card1");
  bench::AllocationTally tally;
  for (auto _ : state) {
    if (!first->is_playing()) {
      state.PauseTiming();
      game->SetInterface();
      h.step();
      state.ResumeTiming();
    }
    tally.count([&] { h.step(); });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_MemoryOpeningFrame)->Unit(benchmark::kMicrosecond);

// The same level with the cards face down and still, waiting for a tap: what the rest of the frame
// costs and allocates, beside the opening.
void BM_MemoryIdleFrame(benchmark::State& state) {
  vetrik::register_game_types();
  vetrik::ApplicationController::Reset();
  engine::Harness h;
  if (!reach_the_cards(h)) {
    state.SkipWithError("the memory cards' rules never came");
    return;
  }
  auto* game = h.component<vetrik::MemoryGameController>("/MemoryGame");
  for (int frame = 0; frame < 600 && game->DoNot(); ++frame) h.step();
  h.step(30);
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] { h.step(); });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_MemoryIdleFrame)->Unit(benchmark::kMicrosecond);

// The game's own part of such a frame: the controller's and the twelve cards' per-frame steps.
void BM_MemoryGameLogic(benchmark::State& state) {
  vetrik::register_game_types();
  vetrik::ApplicationController::Reset();
  engine::Harness h;
  if (!reach_the_cards(h)) {
    state.SkipWithError("the memory cards' rules never came");
    return;
  }
  h.step(30);
  auto* game = h.component<vetrik::MemoryGameController>("/MemoryGame");
  std::vector<vetrik::CardImageController*> cards;
  for (engine::SceneObject* o : game->image_cards()) cards.push_back(o->get_component<vetrik::CardImageController>());
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] {
      game->update();
      for (vetrik::CardImageController* card : cards) card->update();
    });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_MemoryGameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
