// Loading a real level scene as a scene change does: its YAML and every prefab, clip, animator,
// picture and sound it names read anew, the objects built and their references resolved. The
// argument is the level's build number (4: level 1, 5: level 2).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "games/register_game_types.h"
#include "engine/core/scene.h"
#include "platform/headless/harness.h"

namespace {

void BM_LoadLevelScene(benchmark::State& state) {
  vetrik::register_game_types();
  engine::HarnessOptions options;
  options.content_root = VETRIK_CONTENT_DIR;
  engine::Harness h(options);
  const std::string file = "scenes/level" + std::to_string(state.range(0) - 3) + ".yaml";
  std::vector<std::string> errors;
  for (auto _ : state) {
    // A new asset store each time, so nothing is left from the iteration before.
    state.PauseTiming();
    h.assets().set_content_root(VETRIK_CONTENT_DIR);
    state.ResumeTiming();
    errors.clear();
    auto scene = h.host().loader().load_scene(h.engine(), file, errors);
    if (!scene) {
      state.SkipWithError(errors.empty() ? "load failed" : errors.front().c_str());
      return;
    }
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadLevelScene)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
