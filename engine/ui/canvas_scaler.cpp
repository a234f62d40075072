/*
 * Blends the width and height ratios of screen to reference as base-2 logarithms, then raises two
 * to the result.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::reflect(TypeBuilder<CanvasScaler>& t) {
  t.field("_referenceResolution", &CanvasScaler::_referenceResolution, Vec2{1920, 1080})
      .range({1, FieldRange::kMaxUnits})
      .field("_matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight, 0.0f);
}

void CanvasScaler::set_match_width_or_height(float m) { _matchWidthOrHeight = std::clamp(m, 0.0f, 1.0f); }

float CanvasScaler::scale_factor(Vec2 screen_px) const {
  const Vec2 ref = _referenceResolution;
  if (screen_px.x <= 0 || screen_px.y <= 0 || ref.x <= 0 || ref.y <= 0) return 1.0f;
  // Clamped here too, since reflect() binds the field directly, past the setter.
  const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
  const float log_w = std::log2(screen_px.x / ref.x);
  const float log_h = std::log2(screen_px.y / ref.y);
  // For 3840 x 1080 at match 0.5, the logs 1 and 0 blend to 0.5, giving about 1.41.
  return std::exp2(log_w + (log_h - log_w) * match);
}

}  // namespace engine
