/*
 * Turns a used-up fraction into a bar position and eases the bar there one call at a time, with
 * the caller keeping counter between calls.
 */
#include "level/panel_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace vetrik {

engine::Vec2 bar_target(const engine::SceneObject& bar, float fraction) {
  const engine::Vec2 at = bar.local_position();
  const float x = fraction * kBarLength;
  return std::isfinite(x) ? engine::Vec2{x, at.y} : at;
}

void slide_bar(engine::SceneObject& bar, engine::Vec2 target, float& dist, float& counter, float slowness) {
  const engine::Vec2 pos = bar.local_position();
  dist = engine::distance(pos, target);
  if (dist > counter && pos != target) {
    // At slowness 60 the share grows by about 0.0017 a call; capped at 1, it cannot carry the bar
    // past the target.
    counter += 0.1f / slowness;
    const float step = dist * std::min(counter, 1.0f);
    bar.set_local_position(pos + (target - pos) / dist * step);
  }
}

}  // namespace vetrik
