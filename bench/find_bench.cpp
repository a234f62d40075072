// Finding Vetrik under the snow at its busiest, in the real content's trial level stepped headless:
// the heaps with a creature under them wobbling, and a press on one heap released on another every
// two frames, so that every heap reads the input and asks the colliders, and nothing is opened
// (/1; /0 the same frames left alone).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/application_controller.h"
#include "app/register_game_types.h"
#include "bench/allocation_count.h"
#include "platform/headless/harness.h"
#include "tests/game/find_play.h"

namespace {

// The trial level played to the heaps taking taps; the two heaps the pointer slides between.
bool reach_the_heaps(engine::Harness& h, engine::Vec2& from, engine::Vec2& to) {
  if (!h.load_scene_file(find_play::kTrialScene)) return false;
  h.step();
  if (!find_play::reach(h)) return false;
  const auto& heaps = find_play::game(h)->sneg_images();
  from = engine::Harness::centre_of(*heaps[0]);
  to = engine::Harness::centre_of(*heaps[1]);
  h.step(30);
  return true;
}

engine::HarnessOptions trial_options() {
  vetrik::register_game_types();
  vetrik::ApplicationController::Reset();
  engine::HarnessOptions o;
  o.content_root = find_play::trial_content();
  return o;
}

void BM_FindVetrikSlidingFrame(benchmark::State& state) {
  engine::Harness h(trial_options());
  engine::Vec2 from, to;
  if (!reach_the_heaps(h, from, to)) {
    state.SkipWithError("the heaps never took taps");
    return;
  }
  long allocations = 0;
  long frames = 0;
  const bool sliding = state.range(0) != 0;
  for (auto _ : state) {
    const long before = bench::allocations();
    if (sliding) h.pointer_down(from);
    h.step();
    if (sliding) h.pointer_up(to);
    h.step();
    allocations += bench::allocations() - before;
    frames += 2;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_FindVetrikSlidingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The game's own part of such frames: the controller's and the six heaps' per-frame steps, the
// pointer going down and up on alternate frames.
void BM_FindVetrikGameLogic(benchmark::State& state) {
  engine::Harness h(trial_options());
  engine::Vec2 from, to;
  if (!reach_the_heaps(h, from, to)) {
    state.SkipWithError("the heaps never took taps");
    return;
  }
  auto* game = find_play::game(h);
  std::vector<vetrik::SnegImageController*> heaps;
  for (engine::SceneObject* o : game->sneg_images()) heaps.push_back(find_play::heap(o));
  h.pointer_down(from);
  h.step();
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::allocations();
    game->update();
    for (vetrik::SnegImageController* heap : heaps) heap->update();
    allocations += bench::allocations() - before;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindVetrikGameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
