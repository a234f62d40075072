// The pipeline builder's busiest moment in the real level 3, the level opened at the game and stepped
// headless: a piece carried without a pause across the row from one place to another and dropped
// there, swapping the two, then the other carried back, so that every frame moves a carried piece,
// all six read the pointer and note whether they lie on their own place, and every 24th frame is a
// swap. The two places are chosen so that no swap finishes the pipe, and the clock is stopped, so the
// game never ends.
// The time is the whole headless frame (the game's logic and the engine's steps, no drawing), and
// separately the game's own part; the counters count the heap allocations of the frames measured.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_count.h"
#include "bench/level_game.h"
#include "level/level_canvas_controller.h"
#include "tests/game/builder_play.h"
#include "tests/game/level3_play.h"

namespace {

namespace bp = builder_play;

constexpr int kCarry = 24;  // frames from a press to its drop

std::unique_ptr<engine::Harness> builder_at(benchmark::State& state) {
  auto level = bench::level_at(bp::kGame, [](engine::Harness& h) { return level3_play::reach(h, bp::kGame); }, state);
  if (!level) return level;
  // The clock would end the game after a minute of frames.
  level->component<vetrik::LevelCanvasController>("/LevelMainCanvas")->SetSecVsegoVremiaPanel(1e9f);
  return level;
}

// Two places to swap between while a third place's piece lies off its own: no swap of theirs
// finishes the pipe.
bool swap_places(engine::Harness& h, engine::SceneObject*& a, engine::SceneObject*& b) {
  const auto& places = bp::game(h).StrGazPlacesGOList();
  for (std::size_t c = 0; c < places.size(); ++c) {
    const auto* t = bp::game(h).tile_on(places[c]);
    if (!t || t == bp::piece(h, static_cast<int>(c) + 1)) continue;
    a = places[(c + 1) % places.size()];
    b = places[(c + 4) % places.size()];
    return true;
  }
  return false;
}

// One frame of the carry: pressed on place a, drawn across to place b, let go there; then back.
struct Carry {
  engine::Harness& h;
  engine::SceneObject* a;
  engine::SceneObject* b;
  int frame = 0;

  void step() {
    const int k = frame % kCarry;
    const bool back = (frame / kCarry) % 2 == 1;
    const engine::Vec2 from = (back ? b : a)->world_position();
    const engine::Vec2 to = (back ? a : b)->world_position();
    const engine::Vec2 at = from + (to - from) * (static_cast<float>(k) / static_cast<float>(kCarry - 1));
    if (k == 0)
      h.pointer_down(at);
    else if (k == kCarry - 1)
      h.pointer_up(at);
    else
      h.pointer_move(at);
    h.step();
    ++frame;
  }
};

void BM_BuilderCarryAcrossTheRow(benchmark::State& state) {
  const auto level = builder_at(state);
  if (!level) return;
  engine::Harness& h = *level;
  engine::SceneObject *a = nullptr, *b = nullptr;
  if (!swap_places(h, a, b)) {
    state.SkipWithError("the deal came out finished");
    return;
  }
  Carry carry{h, a, b};
  for (int k = 0; k < 4 * kCarry; ++k) carry.step();
  bench::AllocationTally tally;
  for (auto _ : state) tally.count([&] { carry.step(); });
  state.counters["allocs_per_frame"] = tally.per_piece();
  state.counters["swaps"] = static_cast<double>(carry.frame / kCarry);
  if (!panel_play::active(h, bp::kGame)) state.SkipWithError("the game ended under the benchmark");
}
BENCHMARK(BM_BuilderCarryAcrossTheRow)->Unit(benchmark::kMicrosecond);

// The game's own part of such a frame, a piece being carried: the controller's and the six pieces'
// per-frame steps.
void BM_BuilderGameLogic(benchmark::State& state) {
  const auto level = builder_at(state);
  if (!level) return;
  engine::Harness& h = *level;
  engine::SceneObject *a = nullptr, *b = nullptr;
  if (!swap_places(h, a, b)) {
    state.SkipWithError("the deal came out finished");
    return;
  }
  Carry carry{h, a, b};
  for (int k = 0; k < kCarry / 2; ++k) carry.step();  // halfway across, the pointer held
  vetrik::StroitelGazoprovodGameController& game = bp::game(h);
  std::vector<vetrik::StroitelGazoprovodImageController*> pieces;
  for (engine::SceneObject* o : game.StrGazImagesGOList())
    pieces.push_back(o->get_component<vetrik::StroitelGazoprovodImageController>());
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] {
      game.update();
      for (vetrik::StroitelGazoprovodImageController* piece : pieces) piece->update();
    });
  }
  state.counters["allocs_per_frame"] = tally.per_piece();
  bool carried = false;
  for (const auto* piece : pieces) carried = carried || piece->Carried();
  if (!carried) state.SkipWithError("no piece was carried");
}
BENCHMARK(BM_BuilderGameLogic)->Unit(benchmark::kMicrosecond);

// The game's own part of a drop: the swap of the two pieces (with its landing sound) and the six
// pieces' steps of the frame after it, which count both anew.
void BM_BuilderSwapLogic(benchmark::State& state) {
  const auto level = builder_at(state);
  if (!level) return;
  engine::Harness& h = *level;
  engine::SceneObject *a = nullptr, *b = nullptr;
  if (!swap_places(h, a, b)) {
    state.SkipWithError("the deal came out finished");
    return;
  }
  vetrik::StroitelGazoprovodGameController& game = bp::game(h);
  std::vector<vetrik::StroitelGazoprovodImageController*> pieces;
  for (engine::SceneObject* o : game.StrGazImagesGOList())
    pieces.push_back(o->get_component<vetrik::StroitelGazoprovodImageController>());
  bench::AllocationTally tally;
  for (auto _ : state) {
    tally.count([&] {
      game.tile_on(a)->PutOnto(*b);
      for (vetrik::StroitelGazoprovodImageController* piece : pieces) piece->update();
    });
  }
  state.counters["allocs_per_swap"] = tally.per_piece();
  if (!panel_play::active(h, bp::kGame) || bp::game(h).DoNot()) state.SkipWithError("the game ended under the benchmark");
}
BENCHMARK(BM_BuilderSwapLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
