/*
 * Tests points in the box's local space, but builds its world shape by transforming the corners.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {

bool BoxCollider::contains(Vec2 world) const {
  if (!has_area()) return false;
  const Mat2x3 m = object().world_matrix();
  // An object scaled to zero on an axis has no inverse matrix, so this check must precede the next
  // line.
  if (m.determinant() == 0) return false;
  const Vec2 local = m.inverse().apply(world) - offset();
  // For size (4, 2) and offset (1, 0), local point (3, 1) becomes (2, 1), which is on the corner
  // and counts as inside.
  return std::abs(local.x) <= _size.x / 2 && std::abs(local.y) <= _size.y / 2;
}

WorldShape BoxCollider::world_shape() const {
  if (!has_area()) return {};
  const Mat2x3 m = object().world_matrix();
  const Vec2 c = offset();
  const Vec2 h = _size / 2;
  // The corners are listed going round the box, so consecutive ones share an edge.
  return WorldShape::polygon({m.apply({c.x - h.x, c.y - h.y}), m.apply({c.x + h.x, c.y - h.y}),
                              m.apply({c.x + h.x, c.y + h.y}), m.apply({c.x - h.x, c.y + h.y})},
                             true);
}

void BoxCollider::reflect(TypeBuilder<BoxCollider>& t) {
  t.base<Collider>().field("_size", &BoxCollider::_size, Vec2{1, 1});
}

}  // namespace engine
