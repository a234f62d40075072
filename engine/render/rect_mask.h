#pragma once
// Clips everything drawn by the descendants of its object (not the object's own graphics) to the
// world-space axis-aligned bounds of the object's rect; nested masks intersect. A mask on an object
// without a rect, or a disabled mask, clips nothing. The UI asks is_point_visible() so that content
// clipped away cannot be clicked.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"

namespace engine {

class SceneObject;

class RectMask : public Component {
 public:
  static inline const ComponentFamily family;
  using family_root = RectMask;
  RectMask() { join_family(family); }

  // Whether the mask clips at all: enabled and on an object with a rect.
  bool clips() const;
  // The world-space axis-aligned bounds of the object's rect.
  Rect world_rect() const;

  // The overlap of two rects; an empty rect (zero size) when they do not overlap.
  static Rect intersect(const Rect& a, const Rect& b);
  // The intersection of the masks enclosing the object (those on its ancestors); false when none.
  static bool clip_at(const SceneObject& object, Rect& clip);
  // Whether a world point lies inside every mask enclosing the object.
  static bool is_point_visible(const SceneObject& object, Vec2 world_point);

  static void reflect(TypeBuilder<RectMask>& t);
};

}  // namespace engine
