#pragma once
// The minerals game played as a child plays it, through the headless harness: its slots found by
// the pair each was dealt, links drawn with the pointer. level1_play.h reaches it in level 1.
// Each step says whether it worked; it never fails a test by itself, so benchmarks use it too.
#include <string>
#include <vector>

#include "game/panel_play.h"
#include "games/lines/index.h"
#include "games/lines/polez_iskop_controller.h"

namespace minerals_play {

inline constexpr const char* kPanel = "/PolezIskopGame";

inline vetrik::PolezIskopController& game(engine::Harness& h) {
  return *h.component<vetrik::PolezIskopController>(kPanel);
}
inline int pair_of(engine::SceneObject* slot) { return vetrik::PolezIskopController::SlotIndex(*slot)->Ind(); }
// The slot of the column dealt that pair number, or null.
inline engine::SceneObject* slot_of(const std::vector<engine::SceneObject*>& slots, int pair) {
  for (engine::SceneObject* s : slots)
    if (pair_of(s) == pair) return s;
  return nullptr;
}
inline engine::SceneObject* picture(engine::Harness& h, int pair) { return slot_of(game(h).PolezIskopImages(), pair); }
inline engine::SceneObject* caption(engine::Harness& h, int pair) { return slot_of(game(h).PolezIskopTextes(), pair); }

// A drag between two points; panel_play::drag goes from slot to slot.
inline void drag(engine::Harness& h, engine::Vec2 from, engine::Vec2 to) {
  panel_play::drag(h, from, [to] { return to; });
}

// The wrong links asked for (fewer than the two that restart), then every picture to its name.
inline bool win(engine::Harness& h, int wrong_links = 0) {
  const int pairs = game(h).KolvoPar();
  for (int k = 0; k < wrong_links; ++k) {
    panel_play::drag(h, picture(h, 1), caption(h, 2 + k % (pairs - 1)));
    h.step_seconds(1.1f);  // the red line goes away
  }
  for (int pair = 1; pair <= pairs; ++pair) panel_play::drag(h, picture(h, pair), caption(h, pair));
  return panel_play::step_until(h, [&] { return !panel_play::active(h, kPanel); }, 300);
}

}  // namespace minerals_play
