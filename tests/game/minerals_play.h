#pragma once
// The minerals game played as a child plays it, through the headless harness: reached through the
// dialogue before it, its slots found by the pair each was dealt, links drawn with the pointer.
// Each step says whether it worked; it never fails a test by itself, so benchmarks use it too.
#include <string>
#include <vector>

#include "game/level_play.h"
#include "games/lines/index.h"
#include "games/lines/polez_iskop_controller.h"

namespace minerals_play {

inline constexpr const char* kPanel = "/PolezIskopGame";
// The trial level that holds the game until it takes its place in level 1, and where a copy of the
// content folder holds it (scenes are loaded from inside the content).
inline constexpr const char* kTrialLevel = VETRIK_SOURCE_DIR "/tests/data/game/minerals/minerals_level.yaml";
inline constexpr const char* kTrialScene = "scenes/minerals_level.yaml";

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

// From the level's first sentence to the game taking input.
inline bool reach(engine::Harness& h) {
  if (!level_play::read_dialogue_until(h, [&] { return level_play::active(h, kPanel) && level_play::rules_ready(h); }))
    return false;
  if (!level_play::close_rules(h)) return false;
  return level_play::step_until(
      h, [&] { return !game(h).DoNot() && !vetrik::ApplicationController::DoNot(); }, 60 * 6);
}

inline void drag(engine::Harness& h, engine::Vec2 from, engine::Vec2 to) {
  level_play::drag(h, from, [to] { return to; });
}
inline void drag(engine::Harness& h, engine::SceneObject* from, engine::SceneObject* to) {
  drag(h, from->world_position(), to->world_position());
}

// The wrong links asked for (fewer than the two that restart), then every picture to its name.
inline bool win(engine::Harness& h, int wrong_links = 0) {
  const int pairs = game(h).KolvoPar();
  for (int k = 0; k < wrong_links; ++k) {
    drag(h, picture(h, 1), caption(h, 2 + k % (pairs - 1)));
    h.step_seconds(1.1f);  // the red line goes away
  }
  for (int pair = 1; pair <= pairs; ++pair) drag(h, picture(h, pair), caption(h, pair));
  return level_play::step_until(h, [&] { return !level_play::active(h, kPanel); }, 300);
}

}  // namespace minerals_play
