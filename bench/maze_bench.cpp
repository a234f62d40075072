// The maze's busiest moment in the real level 1, the level opened at the maze and stepped headless:
// the drill steered without a pause along the shortest way to the exit and
// back again, so that every frame moves it and the trail, and every quarter second it arrives, looks
// for the point it stands on among all of them and chooses its next step. It turns back one point
// short of the exit, so the game never ends.
// The time is the whole headless frame (the game's logic and the engine's steps, no drawing); the
// counter allocs_per_frame counts the heap allocations of the frames measured.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "engine/render/line_renderer.h"
#include "level/level_canvas_controller.h"
#include "level/vremia_controller.h"
#include "tests/game/maze_play.h"

namespace {

namespace mp = maze_play;

void BM_MazeDrillGoingToTheGasAndBack(benchmark::State& state) {
  const auto level = bench::level1_at(level1_play::Game::Maze, state);
  if (!level) return;
  engine::Harness& h = *level;
  auto* canvas = h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  if (!canvas->GameIsStart()) {
    state.SkipWithError("the maze never started");
    return;
  }
  // The clock would end the game after a minute of frames.
  canvas->SetSecVsegoVremiaPanel(1e9f);
  vetrik::LabirintImageController& runner = mp::runner(h);
  engine::SceneObject* exit = mp::game(h).image_place_end();
  // The way to the point before the exit, which the drill never enters.
  std::vector<engine::SceneObject*> path = mp::shortest_way(runner.origin(), exit);
  path.pop_back();
  // A round: there, then back to the point after the start, from which the start comes next.
  path.insert(path.end(), path.rbegin() + 1, path.rend() - 1);
  std::size_t at = 0;
  long long frames = 0;
  long long arrivals = 0;
  const auto frame = [&] {
    if (!runner.destanation()) {
      // The point it waits at is the next of the way there and back.
      while (path[at] != runner.origin()) at = (at + 1) % path.size();
      const std::size_t next = (at + 1) % path.size();
      const engine::Key key = mp::key_of(mp::direction(path[at], path[next]));
      h.key_down(key);
      h.step();
      h.key_up(key);
      ++arrivals;
    } else {
      h.step();
    }
  };
  for (int k = 0; k < 120; ++k) frame();
  const long long before = bench::allocations();
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(bench::allocations() - before) / static_cast<double>(frames));
  state.counters["arrivals_per_frame"] = static_cast<double>(arrivals) / static_cast<double>(frames + 120);
}
BENCHMARK(BM_MazeDrillGoingToTheGasAndBack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
