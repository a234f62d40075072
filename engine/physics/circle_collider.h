#pragma once
// A circle collider of `_radius` around the offset in the object's local space. It stays a circle in
// the world: its centre follows the world matrix and its radius scales by the largest absolute
// component of the object's lossy scale. A radius of zero hits nothing.
#include "engine/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
 public:
  float radius() const { return _radius; }
  void set_radius(float radius) { _radius = radius; }

  Vec2 world_center() const;
  float world_radius() const;

  bool contains(Vec2 world) const override;
  WorldShape world_shape() const override;

  static void reflect(TypeBuilder<CircleCollider>& t);

 private:
  float _radius = 0.5f;
};

}  // namespace engine
