#pragma once
// What the counter and clock panels share: the bar that slides along as the count or the time
// grows.
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

// The bar's local x when the whole allowance is used.
inline constexpr float kBarLength = 3.15f;

// The bar's target for a fraction of the allowance (its y kept); the bar itself when the fraction
// is not a number (no allowance set), so that it stands.
engine::Vec2 bar_target(const engine::SceneObject& bar, float fraction);

// One frame of the slide: the bar covers a growing share (counter, raised by 0.1 / slowness) of
// the distance left, until what is left is no more than that share. dist is the distance measured.
void slide_bar(engine::SceneObject& bar, engine::Vec2 target, float& dist, float& counter, float slowness);

}  // namespace vetrik
