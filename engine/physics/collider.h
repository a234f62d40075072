#pragma once
// The base of the 2D colliders. A collider's shape lies in its object's local space, moved by
// `_offset`, and is placed in the world by the object's world matrix (position, rotation and scale,
// a negative scale mirroring it).
//
// - A collider of size zero (a box of size (0, 0), a circle of radius 0, a polygon without area, or
//   an object scaled to zero) contains nothing and overlaps nothing: the game switches pieces off by
//   setting a box's size to (0, 0).
// - contains() and overlaps() are pure geometry; the queries in physics.h and the contact pass of
//   PhysicsSystem are the ones that skip disabled colliders and inactive objects.
// - A trigger collider (`_isTrigger`) reports on_trigger_enter to its object's components when it
//   starts to overlap another trigger (see physics_system.h).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"
#include "engine/physics/world_shape.h"

namespace engine {

class Collider : public Component {
 public:
  static inline const ComponentFamily family;
  using family_root = Collider;
  Collider();

  bool is_trigger() const { return _isTrigger; }
  void set_trigger(bool trigger) { _isTrigger = trigger; }
  Vec2 offset() const { return _offset; }
  void set_offset(Vec2 offset) { _offset = offset; }

  // Unique for the life of the program and never reused, so that records of past contacts can
  // name a collider that has since been freed without touching it.
  std::uint64_t collider_id() const { return id_; }

  // Whether the world point lies in the shape, edges included.
  virtual bool contains(Vec2 world) const = 0;
  // The shape placed in the world now.
  virtual WorldShape world_shape() const = 0;
  // The axis-aligned bounds of the placed shape.
  virtual Rect world_bounds() const { return world_shape().bounds(); }
  bool overlaps(const Collider& other) const { return shapes_overlap(world_shape(), other.world_shape()); }

  static void reflect(TypeBuilder<Collider>& t);

 private:
  bool _isTrigger = false;
  Vec2 _offset;
  std::uint64_t id_;
};

}  // namespace engine
