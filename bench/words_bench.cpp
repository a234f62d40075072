// The word search's busiest moment in the real level 2, stepped headless: the pointer held on the
// grid's first row and dragged across it and back, one cell a frame, so that every frame adds or takes
// back a letter (the line grows and shrinks, 56 cells look at the pointer). The time is the whole
// headless frame (the game's logic and the engine's steps, no drawing); the counter allocs_per_frame
// counts the heap allocations of the frames measured.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "engine/core/scene_object.h"
#include "games/lines/poisk_slova_game_controller.h"
#include "level/level_canvas_controller.h"
#include "level/vremia_controller.h"
#include "platform/headless/harness.h"
#include "tests/game/level2_play.h"

namespace {

void BM_WordsDragAcrossTheGrid(benchmark::State& state) {
  const auto level = bench::level2_at(level2_play::Game::Words, state);
  if (!level) return;
  engine::Harness& h = *level;
  auto* canvas = h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  auto* game = h.component<vetrik::PoiskSlovaGameController>("/PoiskSlovaGame");
  if (!game || !canvas->GameIsStart()) {
    state.SkipWithError("the word search never became playable");
    return;
  }
  // The clock would end the game after a minute of frames.
  canvas->SetSecVsegoVremiaPanel(1e9f);
  std::vector<engine::Vec2> row;
  for (int col = 0; col < 8; ++col) row.push_back(h.find("/PoiskSlovaGame/Doska/Bukva3_" + std::to_string(col))->world_position());
  h.pointer_down(row.front());
  h.step();
  // Out and back along the row: 1 .. 7 .. 0, again and again.
  std::vector<engine::Vec2> path(row.begin() + 1, row.end());
  path.insert(path.end(), row.rbegin() + 1, row.rend());
  for (engine::Vec2 p : path) {
    h.pointer_move(p);
    h.step();
  }
  std::size_t next = 0;
  long long frames = 0;
  const long long before = bench::allocations();
  for (auto _ : state) {
    h.pointer_move(path[next]);
    next = (next + 1) % path.size();
    h.step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(bench::allocations() - before) / static_cast<double>(frames));
  state.counters["letters_chosen"] = static_cast<double>(game->CountVyd() + 1);
}
BENCHMARK(BM_WordsDragAcrossTheGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
