#pragma once
// Finding Vetrik under the snow, played as a child plays it through the headless harness: the heaps
// found by what they hide, tapped, and the one that hides Vetrik opened to win. Level 1 reaches the
// game (level1_play.h); each step here says whether it worked and never fails a test by itself.
#include <algorithm>

#include "engine/ui/image.h"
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

// Three taps without Vetrik, on to the restart panel.
inline bool lose(engine::Harness& h) {
  for (int i = 0; i < 3; ++i)
    if (!open(h, heap_where(h, false))) return false;
  return panel_play::step_until(h, [&] { return panel_play::active(h, "/LevelMainCanvas/RestartGamePanel"); });
}

// «Ещё раз» on the restart panel, its rules closed, on to the fresh layout taking taps.
inline bool restart(engine::Harness& h) {
  if (!h.tap("RestartButton")) return false;
  h.step();
  return panel_play::close_rules(h) && panel_play::step_until(h, [&] { return !game(h)->DoNot(); });
}

// The picture of one who hides under a heap, as the last frame drew it fully opaque; nullptr when it
// was not drawn or not so (hidden, or faded out).
inline const engine::DrawItem* drawn(engine::Harness& h, const engine::SceneObject& o) {
  const auto* image = o.get_component<engine::Image>();
  if (!image) return nullptr;
  const auto items = h.draw_list().items();
  const auto it = std::find_if(items.begin(), items.end(), [&](const engine::DrawItem& i) {
    return i.sprite == image->sprite() && i.color.a > 0.99f;
  });
  return it == items.end() ? nullptr : &*it;
}

// Opens the heap that hides Vetrik, at the first tap; true once the game has ended.
inline bool win(engine::Harness& h) {
  return open(h, heap_where(h, true)) &&
         panel_play::step_until(h, [&] { return !panel_play::active(h, kGame); }, 300);
}

}  // namespace snow_play
