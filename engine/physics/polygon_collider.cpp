/*
 * Tests a local-space polygon against the world in two directions: contains() brings the point
 * into local space, while world_shape() takes the corners out to the world. Both first refresh a
 * lazily built cache, which set_points() marks stale.
 */
#include "engine/physics/polygon_collider.h"

#include <utility>

#include "engine/core/scene_object.h"

namespace engine {

void PolygonCollider::set_points(std::vector<Vec2> points) {
  _points = std::move(points);
  cached_ = false;
}

void PolygonCollider::refresh_cache() const {
  if (cached_) return;
  has_area_ = _points.size() >= 3 && twice_signed_area(_points) != 0;
  local_bounds_ = bounds_of(_points);
  cached_ = true;
}

bool PolygonCollider::contains(Vec2 world) const {
  refresh_cache();
  if (!has_area_) return false;
  const Mat2x3 m = object().world_matrix();
  // A scale of zero on one axis flattens the polygon and leaves the matrix without an inverse.
  if (m.determinant() == 0) return false;
  const Vec2 local = m.inverse().apply(world) - offset();
  if (!local_bounds_.contains(local)) return false;
  return polygon_contains(_points, local);
}

WorldShape PolygonCollider::world_shape() const {
  refresh_cache();
  if (!has_area_) return {};
  const Mat2x3 m = object().world_matrix();
  const Vec2 c = offset();
  std::vector<Vec2> world;
  world.reserve(_points.size());
  for (Vec2 p : _points) world.push_back(m.apply(p + c));
  // The corners may form a concave outline, so the shape is not marked convex.
  return WorldShape::polygon(std::move(world), false);
}

void PolygonCollider::reflect(TypeBuilder<PolygonCollider>& t) {
  t.base<Collider>().field("_points", &PolygonCollider::_points);
}

}  // namespace engine
