// The minerals game's busiest moment, stepped headless in its trial level on a copy of the real
// content: five right links shown and a sixth line being drawn by the held pointer across the board.
// Each iteration is one whole headless frame (the engine's frame with the draw list); the counter
// allocs_per_frame counts heap allocations during the measured frames.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/application_controller.h"
#include "app/register_game_types.h"
#include "bench/allocation_count.h"
#include "platform/headless/harness.h"
#include "tests/game/minerals_play.h"

namespace {

namespace fs = std::filesystem;

// The real content with the trial level among its scenes, removed when done.
class TrialContent {
 public:
  TrialContent() : root_(fs::temp_directory_path() / ("vetrik_minerals_bench_" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    fs::copy(VETRIK_CONTENT_DIR, root_, fs::copy_options::recursive);
    fs::copy_file(minerals_play::kTrialLevel, root_ / minerals_play::kTrialScene);
  }
  ~TrialContent() { fs::remove_all(root_); }
  std::string root() const { return root_.string(); }

 private:
  fs::path root_;
};

void BM_MineralsFrameSixLines(benchmark::State& state) {
  const TrialContent content;
  vetrik::register_game_types();
  vetrik::ApplicationController::Reset();
  engine::HarnessOptions options;
  options.content_root = content.root();
  engine::Harness h(options);
  if (!h.load_scene_file(minerals_play::kTrialScene)) {
    state.SkipWithError("the trial level did not load");
    return;
  }
  h.step();
  if (!minerals_play::reach(h)) {
    state.SkipWithError("the minerals game never became playable");
    return;
  }
  auto& game = minerals_play::game(h);
  for (int pair = 1; pair < game.KolvoPar(); ++pair)
    minerals_play::drag(h, minerals_play::picture(h, pair), minerals_play::caption(h, pair));
  h.pointer_down(minerals_play::picture(h, game.KolvoPar())->world_position());
  h.step();
  h.step(60);
  float y = 0;
  long allocs = 0;
  for (auto _ : state) {
    y = y > 350 ? -350 : y + 5;
    h.pointer_move({0, y});
    const long before = bench::allocations();
    h.step();
    allocs += bench::allocations() - before;
  }
  state.counters["lines"] = game.CurrLines() + 1;
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MineralsFrameSixLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
