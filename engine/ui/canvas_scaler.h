#pragma once
// How a canvas scales with the screen: the ratio of the screen to a reference resolution, taken from
// its width, its height or a blend of both (0 = width, 1 = height). The blend is logarithmic, so a
// screen twice as wide and half as high at 0.5 keeps the scale 1.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  Vec2 reference_resolution() const { return _referenceResolution; }
  void set_reference_resolution(Vec2 r) { _referenceResolution = r; }
  float match_width_or_height() const { return _matchWidthOrHeight; }
  void set_match_width_or_height(float m);

  // The scale factor for a screen of this many pixels; 1 for a degenerate screen or reference.
  float scale_factor(Vec2 screen_px) const;

  static void reflect(TypeBuilder<CanvasScaler>& t);

 protected:
  Vec2 _referenceResolution{1920, 1080};
  float _matchWidthOrHeight = 0;
};

}  // namespace engine
