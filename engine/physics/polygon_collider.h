#pragma once
// A polygon collider: a simple polygon (either winding) of `_points` in the object's local space,
// moved by the offset. Map regions have many corners, so a point test first checks the polygon's
// local bounds (worked out once) and then counts edge crossings in one pass: O(n) per test.
//
// Scene files set `_points` before the collider is first used; code changes them through
// set_points(), which renews the cached bounds. Fewer than three points, or no area, hits nothing.
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& points() const { return _points; }
  void set_points(std::vector<Vec2> points);

  bool contains(Vec2 world) const override;
  WorldShape world_shape() const override;

  static void reflect(TypeBuilder<PolygonCollider>& t);

 private:
  void refresh_cache() const;

  std::vector<Vec2> _points;
  mutable bool cached_ = false;
  mutable bool has_area_ = false;
  mutable Rect local_bounds_;
};

}  // namespace engine
