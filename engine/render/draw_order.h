#pragma once
// The order in which objects are drawn, shared by the draw list and by "the collider under a point"
// (the top-most one is the one drawn last). Ascending keys draw first: sorting order, then depth (a
// larger z is farther away, so it draws earlier), then hierarchy pre-order (later siblings on top).
#include <cstdint>

namespace engine {

class SceneObject;
class Graphic;

struct DrawKey {
  int sorting_order = 0;
  float z = 0;
  std::uint32_t preorder = 0;

  bool operator<(const DrawKey& o) const {
    if (sorting_order != o.sorting_order) return sorting_order < o.sorting_order;
    if (z != o.z) return z > o.z;
    return preorder < o.preorder;
  }
};

// The key of an object: the sorting order of its first graphic (0 without one), its world z and its
// place in the scene's pre-order.
DrawKey draw_key(const SceneObject& object);
// The key of one graphic: its own sorting order, its object's world z and pre-order place, so that two
// graphics on one object may sort apart.
DrawKey draw_key(const Graphic& graphic);

}  // namespace engine
