// The word search's busiest moment in the real level 2, stepped headless: the pointer held on the
// grid's first row and dragged across it and back, one cell a frame, so that every frame adds or takes
// back a letter (the line grows and shrinks, 56 cells look at the pointer). The time is the whole
// headless frame (the game's logic and the engine's steps, no drawing); the counter allocs_per_frame
// counts the heap allocations of the frames measured. And the content check's proof over a puzzle
// made to outlast any search, run to its bound.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "engine/core/scene_object.h"
#include "games/lines/letter_grid.h"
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

// The level's 8 x 7 grid all «А» but two cells «Б» of one colour of a chessboard, and 27 words
// «АА»: they cannot cover the 54 cells «А», which no search short of every placing finds. Each
// iteration is the check's whole proof over the puzzle, the words' places and the placing, until
// the budget of one puzzle is spent; counter `decided` is 0 when it gave up, as it must.
void BM_WordsProofOfAnUndecidablePuzzle(benchmark::State& state) {
  std::vector<vetrik::LetterCell> cells;
  std::u32string letters;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 8; ++c) {
      cells.push_back({{c * 104.0f, -r * 104.0f}, {96, 96}});
      letters += (r == 0 && c == 0) || (r == 6 && c == 2) ? U'Б' : U'А';
    }
  const auto lines = vetrik::grid_lines(cells);
  const std::vector<std::u32string> words(27, U"АА");
  bool decided = false;
  for (auto _ : state) {
    vetrik::GridSteps steps(vetrik::PoiskSlovaGameController::kPuzzleSteps);
    std::vector<std::vector<std::vector<std::size_t>>> places;
    for (const std::u32string& w : words) places.push_back(vetrik::word_places(lines, letters, w, steps));
    decided = vetrik::words_fit_apart(places, cells.size(), steps) != vetrik::Apart::undecided;
    benchmark::DoNotOptimize(places);
  }
  state.counters["decided"] = decided ? 1 : 0;
}
BENCHMARK(BM_WordsProofOfAnUndecidablePuzzle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
