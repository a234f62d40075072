#pragma once
// Finding Vetrik under the snow, played as a child plays it through the headless harness: the heaps
// found by what they hide, tapped, and the one that hides Vetrik opened to win. Level 1 reaches the
// game (level1_play.h); each step here says whether it worked and never fails a test by itself.
#include "game/panel_play.h"
#include "games/find/naiti_vetrika_game_controller.h"
#include "games/find/sneg_image_controller.h"

namespace snow_play {

inline constexpr const char* kGame = "/NaitiVetrikaGamePanel";

inline vetrik::NaitiVetrikaGameController* game(engine::Harness& h) {
  return h.component<vetrik::NaitiVetrikaGameController>(kGame);
}
inline vetrik::SnegImageController* heap(engine::SceneObject* o) {
  return o ? o->get_component<vetrik::SnegImageController>() : nullptr;
}

// The first heap, in the order of the layout, that hides Vetrik (or that does not); nullptr if none.
inline engine::SceneObject* heap_where(engine::Harness& h, bool vetrik) {
  for (engine::SceneObject* o : game(h)->sneg_images())
    if (heap(o)->Sneg().EstPrav() == vetrik && !heap(o)->EstVybran()) return o;
  return nullptr;
}

// Taps a heap as a child does and lets the reaction second pass.
inline bool open(engine::Harness& h, engine::SceneObject* o) {
  if (!o) return false;
  h.tap(engine::Harness::centre_of(*o));
  h.step_seconds(1.1f);
  return true;
}

// Opens the heap that hides Vetrik, at the first tap; true once the game has ended.
inline bool win(engine::Harness& h) {
  return open(h, heap_where(h, true)) &&
         panel_play::step_until(h, [&] { return !panel_play::active(h, kGame); }, 300);
}

}  // namespace snow_play
