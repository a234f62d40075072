#pragma once
// A box collider: a rectangle of `_size` centred on the offset in the object's local space. In the
// world it turns with the object and may be sheared by a rotated parent with an uneven scale. A size
// with a component of zero (or less) has no area and so hits nothing.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec2 size() const { return _size; }
  void set_size(Vec2 size) { _size = size; }

  bool contains(Vec2 world) const override;
  WorldShape world_shape() const override;

  static void reflect(TypeBuilder<BoxCollider>& t);

 private:
  bool has_area() const { return _size.x > 0 && _size.y > 0; }

  Vec2 _size{1, 1};
};

}  // namespace engine
