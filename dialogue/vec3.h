#pragma once
// A position in three floats as the story scenes author it: x and y of an object's local position and
// z its depth. Scene files write it as a map, {x: 120, y: -40, z: 0}.
#include "engine/data/type_registry.h"

namespace vetrik {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  bool operator==(const Vec3&) const = default;

  static void reflect(engine::TypeBuilder<Vec3>& t);
};

}  // namespace vetrik
