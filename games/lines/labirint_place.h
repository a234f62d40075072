#pragma once
// One way out of a junction point of the maze, authored in the scene: the neighbouring point it leads
// to and its direction (1 left, 2 up, 3 right, 4 down).
#include <cmath>

#include "engine/core/math.h"
#include "engine/data/type_registry.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

class LabirintPlace {
 public:
  static constexpr int kLeft = 1;
  static constexpr int kUp = 2;
  static constexpr int kRight = 3;
  static constexpr int kDown = 4;

  engine::SceneObject* PlaceObject() const { return _placeObject; }
  void PlaceObject(engine::SceneObject* value) { _placeObject = value; }
  int Napravlenie() const { return _napravlenie; }
  void Napravlenie(int value) { _napravlenie = value; }

  static void reflect(engine::TypeBuilder<LabirintPlace>& t);

 private:
  engine::SceneObject* _placeObject = nullptr;
  int _napravlenie = 0;
};

// A position is at a point when both its x and its y lie within a unit of it.
inline bool at_place(engine::Vec2 a, engine::Vec2 b) { return std::fabs(a.x - b.x) <= 1 && std::fabs(a.y - b.y) <= 1; }

}  // namespace vetrik
