/*
 * Finds the world rectangle that clips an object by walking up its ancestors, and tests points
 * against that same rectangle.
 */
#include "engine/render/rect_mask.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace engine {

bool RectMask::clips() const { return enabled() && object().has_rect(); }

Rect RectMask::world_rect() const { return transformed_bounds(object().world_matrix(), object().local_rect()); }

Rect RectMask::intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Touching edges count as no overlap. Spans 0..10 and 20..30 give x0 = 20 and x1 = 10, which
  // would be a negative width without this.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectMask::clip_at(const SceneObject& object, Rect& clip) {
  bool clipped = false;
  for (const SceneObject* o = object.parent(); o; o = o->parent())
    for (const RectMask* m : o->get_components<RectMask>())
      if (m->clips()) {
        // The first mask overwrites the caller's clip; with no mask it stays untouched.
        clip = clipped ? intersect(clip, m->world_rect()) : m->world_rect();
        clipped = true;
      }
  return clipped;
}

bool RectMask::is_point_visible(const SceneObject& object, Vec2 world_point) {
  Rect clip;
  return !clip_at(object, clip) || clip.contains(world_point);
}

void RectMask::reflect(TypeBuilder<RectMask>&) {}

}  // namespace engine
