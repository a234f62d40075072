// The picture puzzle in the real level 3, stepped headless at 1920 x 1080: the cut of the picture
// into its pieces (the deal of a game), and the game's busiest moment, a piece carried across the
// board by the pointer every frame while the held Down key scrolls the list, every piece and both
// scroll buttons reading the input.
//
// A piece is a region of the one picture: the cut makes twelve small picture records that name the
// picture's texture and copies no pixels (the counter picture_bytes_per_piece is what each holds for
// its picture); the picture itself was rasterized ahead, when the level was made ready.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "engine/io/key.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "games/placement/puzzle_game_controller.h"
#include "games/placement/puzzle_image_controller.h"
#include "games/placement/scroll_button.h"
#include "level/level_canvas_controller.h"
#include "platform/headless/harness.h"
#include "tests/game/level3_play.h"
#include "tests/game/puzzle_play.h"

namespace {

// Level 3 opened at the puzzle, its rules closed, the clock stopped from ending the game.
std::unique_ptr<engine::Harness> the_puzzle(benchmark::State& state) {
  auto level = bench::level_at(puzzle_play::kGame, [](engine::Harness& h) { return level3_play::reach(h, puzzle_play::kGame); }, state);
  if (level) level->component<vetrik::LevelCanvasController>("/LevelMainCanvas")->SetSecVsegoVremiaPanel(1e9f);
  return level;
}

// What a piece's picture record holds: the record, its shared count and the texture's name.
double picture_bytes(const engine::Sprite& sprite) {
  const std::size_t name = sprite.texture().capacity() > 15 ? sprite.texture().capacity() + 1 : 0;
  return static_cast<double>(sizeof(engine::Sprite) + 2 * sizeof(long) + name);
}

// The deal's cut: the picture chosen, twelve pieces and their places made, the list shuffled and
// laid out. The frame after it, which frees the old pieces, is outside the timing.
void BM_PuzzleCut(benchmark::State& state) {
  const auto level = the_puzzle(state);
  if (!level) return;
  engine::Harness& h = *level;
  auto& game = puzzle_play::game(h);
  for (auto _ : state) {
    game.SetInterface();
    game.SetSettingsCanvasOpisanie();
    state.PauseTiming();
    h.step();
    state.ResumeTiming();
  }
  const engine::SceneObject* first = game.PuzzleSpites().front();
  state.counters["pieces"] = static_cast<double>(game.PuzzleSpites().size());
  state.counters["picture_bytes_per_piece"] = picture_bytes(*first->get_component<engine::Image>()->sprite());
}
BENCHMARK(BM_PuzzleCut)->Unit(benchmark::kMicrosecond);

// The cut and the whole frame that follows it, the first to show the new pieces.
void BM_PuzzleCutAndItsFrame(benchmark::State& state) {
  const auto level = the_puzzle(state);
  if (!level) return;
  engine::Harness& h = *level;
  auto& game = puzzle_play::game(h);
  for (auto _ : state) {
    game.SetInterface();
    game.SetSettingsCanvasOpisanie();
    h.step();
  }
}
BENCHMARK(BM_PuzzleCutAndItsFrame)->Unit(benchmark::kMicrosecond);

// A piece taken out of the list and carried over the board, back and forth, while the Down key is
// held (Up once the list is at its end): every frame moves the piece, scrolls the list and has all
// twelve pieces and both buttons read the input.
struct Busy {
  engine::Harness& h;
  engine::Vec2 a{-700, 250}, b{180, -300};
  int frame = 0;
  engine::Key held = engine::Key::Down;
  void begin() {
    engine::SceneObject* o = puzzle_play::top_in_view(h);
    h.pointer_down(o->world_position());
    h.step();
    h.key_down(held);
    h.step();
  }
  void next() {
    const float t = static_cast<float>(frame % 120) / 60.0f;
    const float f = t < 1 ? t : 2 - t;
    h.pointer_move(a + (b - a) * f);
    ++frame;
    if (frame % 240 == 0) {
      h.key_up(held);
      held = held == engine::Key::Down ? engine::Key::Up : engine::Key::Down;
      h.key_down(held);
    }
  }
};

void BM_PuzzleCarryAndScrollFrame(benchmark::State& state) {
  const auto level = the_puzzle(state);
  if (!level) return;
  engine::Harness& h = *level;
  Busy busy{h};
  busy.begin();
  bench::AllocationTally tally;
  for (auto _ : state) {
    busy.next();
    tally.count([&] { h.step(); });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_PuzzleCarryAndScrollFrame)->Unit(benchmark::kMicrosecond);

// The game's own part of such a frame: the controller, the twelve pieces and the two scroll buttons.
void BM_PuzzleGameLogic(benchmark::State& state) {
  const auto level = the_puzzle(state);
  if (!level) return;
  engine::Harness& h = *level;
  Busy busy{h};
  busy.begin();
  for (int k = 0; k < 30; ++k) {
    busy.next();
    h.step();
  }
  auto& game = puzzle_play::game(h);
  std::vector<engine::Component*> parts{&game};
  for (engine::SceneObject* o : game.PuzzleSpites()) parts.push_back(puzzle_play::piece(o));
  for (const char* b : {"/PuzzleGamePanel/ScrollUp", "/PuzzleGamePanel/ScrollDown"})
    parts.push_back(h.component<vetrik::ScrollButton>(b));
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] {
      for (engine::Component* c : parts) c->update();
    });
  }
  state.counters["allocations_per_frame"] = tally.per_piece();
}
BENCHMARK(BM_PuzzleGameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
