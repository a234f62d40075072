// Engine benchmarks: loading a generated scene of 2,000 objects from YAML, and one headless frame of
// that scene with 500 running routines, 200 playing clips and 300 trigger colliders.
// Run from a release build; see bench/README.md.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/io/key_value_store.h"
#include "platform/host/engine_host.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kGroups = 20;
constexpr int kPerGroup = 99;  // 20 groups of 1 + 99 objects: 2,000 objects
// The three quotas must fit into the 20 x 99 = 1,980 items that scene_text() writes: the last clip
// falls on item 199 x 9 = 1791 and the last collider on item 299 x 6 = 1794.
constexpr int kRoutines = 500;
constexpr int kClips = 200;
constexpr int kColliders = 300;

// Keeps routines alive the way game code does: some every frame, some on game-time waits.
class BenchWorker : public Component {
 public:
  // 0 resumes every frame; any other value waits half a second between ticks.
  int _mode = 0;
  int ticks = 0;
  void start() override { start_routine(_mode == 0 ? every_frame() : every_half_second()); }
  static void reflect(TypeBuilder<BenchWorker>& t) { t.field("_mode", &BenchWorker::_mode); }

 private:
  // Neither loop ends, so the number of live routines stays constant while frames are measured.
  Routine every_frame() {
    for (;;) {
      co_await next_frame();
      ++ticks;
    }
  }
  Routine every_half_second() {
    for (;;) {
      co_await wait_seconds(0.5f);
      ++ticks;
    }
  }
};

// A content folder with the generated scene, a looping clip and a picture.
class GeneratedContent {
 public:
  // The process id keeps simultaneous runs apart, and leftovers under the same name are removed
  // first. The folders must exist before the files are written, since an ofstream does not create
  // directories. Each stream is a temporary, closed at the end of its statement, so the files are
  // complete before a loader reads them.
  GeneratedContent() {
    root_ = fs::temp_directory_path() / ("vetrik-bench-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "scenes");
    fs::create_directories(root_ / "clips");
    fs::create_directories(root_ / "pictures");
    std::ofstream(root_ / "pictures" / "tile.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
           "<rect x=\"4\" y=\"4\" width=\"56\" height=\"56\" rx=\"12\" fill=\"#1E88E5\"/></svg>\n";
    std::ofstream(root_ / "clips" / "bob.yaml") << "clip: Bob\nlength: 1\nwrap: loop\ncurves:\n"
                                                   "  - {property: position.y, keys: [[0, 0], [0.5, 20], [1, 0]]}\n"
                                                   "  - {property: color.a, keys: [[0, 1], [0.5, 0.5], [1, 1]]}\n"
                                                   "  - {property: rotation, interpolation: smooth, keys: [[0, 0], [1, 30]]}\n"
                                                   "events:\n  - {time: 0.5, call: Ping}\n";
    std::ofstream(root_ / "scenes" / "big.yaml") << scene_text();
  }
  ~GeneratedContent() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }

 private:
  static std::string scene_text() {
    std::ostringstream y;
    y << "scene: Big\nobjects:\n";
    // Counts items across all groups, while i restarts in each; the quotas below depend on n.
    int n = 0;
    for (int g = 0; g < kGroups; ++g) {
      // Groups form 5 columns and 4 rows around the origin: group 7 is in column 2, row 1, at x =
      // 0, y = -130.
      y << "  - name: Group" << g << "\n    position: [" << (g % 5) * 380 - 760 << ", " << (g / 5) * 260 - 390
        << "]\n    rect: {size: [360, 240]}\n    components:\n      - Image: {_color: [0.9, 0.95, 1, 1]}\n"
        << "    children:\n";
      for (int i = 0; i < kPerGroup; ++i, ++n) {
        // Eleven items to a row, nine rows: item 98 lands at x = 150, y = 100, still inside the
        // group's 360 x 240 rect.
        y << "      - name: Item" << i << "\n        position: [" << (i % 11) * 30 - 150 << ", " << (i / 11) * 25 - 100
          << "]\n        rect: {size: [28, 22]}\n        components:\n";
        y << "          - Image: {_sprite: pictures/tile.svg, _color: [1, 1, 1, 1]}\n";
        // The first 500 items get a worker, alternating between the modes, 250 of each.
        if (n < kRoutines) y << "          - BenchWorker: {_mode: " << n % 2 << "}\n";
        // Every ninth item, so clips are spread over the groups instead of filling the first ones.
        if (n % 9 == 0 && n / 9 < kClips) y << "          - Animation: {_clip: clips/bob.yaml, _clips: [clips/bob.yaml]}\n";
        if (n % 6 == 0 && n / 6 < kColliders) y << "          - CircleCollider: {_radius: 14, _isTrigger: true}\n";
        if (n % 40 == 0) y << "          - Text: {_text: \"Газ " << n << "\", _fontSize: 20}\n";
      }
    }
    return y.str();
  }

  fs::path root_;
};

GeneratedContent& content() {
  // Built on the first call and destroyed at program exit, so both benchmarks share one folder and
  // it outlives their hosts.
  static GeneratedContent c;
  return c;
}

HostOptions options() {
  HostOptions o;
  o.content_root = content().root();
  o.seed = 1;
  // A fixed step makes game time independent of how fast frames run: a half-second wait spans
  // about 30 steps.
  o.fixed_step = 1.0f / 60.0f;
  o.store_file = content().root() / "store.txt";
  o.default_font = VETRIK_DEFAULT_FONT;
  return o;
}

// Needed before load_scene, because the generated scene names BenchWorker as a component. Each
// benchmark calls it, as either may be run alone.
void register_bench_types() { TypeRegistry::global().add<BenchWorker>("BenchWorker"); }

void BM_LoadScene2000Objects(benchmark::State& state) {
  register_bench_types();
  EngineHost host(options());
  std::vector<std::string> errors;
  for (auto _ : state) {
    // A new asset store each time, so pictures and clips are read again as on a real scene change.
    state.PauseTiming();
    host.assets().set_content_root(content().root());
    state.ResumeTiming();
    errors.clear();
    auto scene = host.loader().load_scene(host.engine(), "scenes/big.yaml", errors);
    if (!scene) {
      state.SkipWithError(errors.empty() ? "load failed" : errors.front().c_str());
      return;
    }
    state.PauseTiming();
    // The scene is destroyed while the clock is paused, so the figure covers loading alone.
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame(benchmark::State& state) {
  register_bench_types();
  EngineHost host(options());
  std::vector<std::string> errors;
  auto scene = host.loader().load_scene(host.engine(), "scenes/big.yaml", errors);
  if (!scene) {
    state.SkipWithError(errors.empty() ? "load failed" : errors.front().c_str());
    return;
  }
  host.engine().scenes().set_current(std::move(scene));
  // Warm-up outside the timing: components start and launch their routines before the count below
  // is checked.
  for (int i = 0; i < 5; ++i) host.engine().step();
  // A scene with fewer running routines would give a flatteringly short frame, so the run is
  // rejected instead of reported.
  if (host.engine().routines().live_count() != static_cast<std::size_t>(kRoutines)) {
    state.SkipWithError("the scene does not run the expected number of routines");
    return;
  }
  for (auto _ : state) host.engine().step();
  // Read after the loop, so the report shows how many routines were still alive at the end.
  state.counters["routines"] = static_cast<double>(host.engine().routines().live_count());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
