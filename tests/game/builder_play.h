#pragma once
// The pipeline builder played as a child plays it, through the headless harness, once level 3 has
// brought it up (level3_play.h): each piece dragged onto its own place in turn (a swap with the piece
// lying there), or swapped there with the keys alone, or the clock left to run out. Each step says
// whether it worked; it never fails a test by itself.
#include <vector>

#include "engine/io/key.h"
#include "game/key_play.h"
#include "game/panel_play.h"
#include "games/placement/put_gaza_place_controller.h"
#include "games/placement/str_gaz_image.h"
#include "games/placement/stroitel_gazoprovod_game_controller.h"
#include "games/placement/stroitel_gazoprovod_image_controller.h"

namespace builder_play {

inline constexpr const char* kGame = "/StroitelGazoprovodGame";
inline constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

inline vetrik::StroitelGazoprovodGameController& game(engine::Harness& h) {
  return *h.component<vetrik::StroitelGazoprovodGameController>(kGame);
}
inline int places(engine::Harness& h) { return static_cast<int>(game(h).StrGazPlacesGOList().size()); }

// The place of that number, and the tile whose picture belongs there.
inline engine::SceneObject* place(engine::Harness& h, int number) {
  for (engine::SceneObject* o : game(h).StrGazPlacesGOList())
    if (o->get_component<vetrik::PutGazaPlaceController>()->Index() == number) return o;
  return nullptr;
}
inline vetrik::StroitelGazoprovodImageController* piece(engine::Harness& h, int number) {
  for (engine::SceneObject* o : game(h).StrGazImagesGOList())
    if (auto* t = o->get_component<vetrik::StroitelGazoprovodImageController>();
        t->StrGazImage() && t->StrGazImage()->Index() == number)
      return t;
  return nullptr;
}
// For each place in list order, the number of the picture lying on it (0 for none).
inline std::vector<int> arrangement(engine::Harness& h) {
  std::vector<int> out;
  for (engine::SceneObject* o : game(h).StrGazPlacesGOList()) {
    const auto* t = game(h).tile_on(o);
    out.push_back(t && t->StrGazImage() ? t->StrGazImage()->Index() : 0);
  }
  return out;
}
inline bool on_own_place(engine::Harness& h, int number) {
  return game(h).tile_on(place(h, number)) == piece(h, number);
}

// The piece of place `number` dragged onto that place, swapping it with the piece lying there.
inline bool put(engine::Harness& h, int number) {
  vetrik::StroitelGazoprovodImageController* t = piece(h, number);
  engine::SceneObject* p = place(h, number);
  if (!t || !p) return false;
  panel_play::drag(h, &t->object(), p);
  return on_own_place(h, number);
}
// Every piece dragged onto its own place, left to right; true once the game has ended with the win.
inline bool win(engine::Harness& h) {
  for (int k = 1; k <= places(h); ++k)
    if (!on_own_place(h, k) && !put(h, k)) return false;
  return panel_play::step_until(h, [&] { return !panel_play::active(h, kGame); }, 300) &&
         !panel_play::active(h, kRestart);
}
// The same with the keys alone: the frame walked to where the piece lies, Return, walked to its own
// place, Return.
inline bool win_by_keys(engine::Harness& h) {
  const auto focused = [&] { return game(h).under_frame(); };
  for (int k = 1; k <= places(h); ++k) {
    if (on_own_place(h, k)) continue;
    vetrik::StroitelGazoprovodImageController* t = piece(h, k);
    engine::SceneObject* from = nullptr;
    for (engine::SceneObject* o : game(h).StrGazPlacesGOList())
      if (game(h).tile_on(o) == t) from = o;
    if (!t || !key_play::frame_to(h, focused, from)) return false;
    h.press_key(engine::Key::Return);
    if (game(h).key_tile() != t || !key_play::frame_to(h, focused, place(h, k))) return false;
    h.press_key(engine::Key::Return);
    if (!on_own_place(h, k)) return false;
  }
  return panel_play::step_until(h, [&] { return !panel_play::active(h, kGame); }, 300) &&
         !panel_play::active(h, kRestart);
}
// Nothing done until the minute is up; true once the restart panel has come.
inline bool lose(engine::Harness& h) {
  return panel_play::step_until(h, [&] { return panel_play::active(h, kRestart); }, 60 * 66);
}

}  // namespace builder_play
