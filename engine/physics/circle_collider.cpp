/*
 * Derives a world circle from the object's transform and answers point tests through that same
 * shape, so both agree.
 */
#include "engine/physics/circle_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {

Vec2 CircleCollider::world_center() const { return object().transform_point(offset()); }

float CircleCollider::world_radius() const {
  const Vec2 s = object().lossy_scale();
  // The absolute values keep a mirrored object's radius positive: radius 0.5 at scale (-3, 2)
  // gives 1.5.
  return _radius * std::max(std::abs(s.x), std::abs(s.y));
}

bool CircleCollider::contains(Vec2 world) const { return world_shape().contains(world); }

WorldShape CircleCollider::world_shape() const { return WorldShape::circle(world_center(), world_radius()); }

void CircleCollider::reflect(TypeBuilder<CircleCollider>& t) {
  t.base<Collider>().field("_radius", &CircleCollider::_radius, 0.5f);
}

}  // namespace engine
