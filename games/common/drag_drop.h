#pragma once
// A tile dragged with the pointer and dropped onto a place: a press on the tile's own collider
// picks it up, keeping where on the tile it was taken; the held pointer carries it; on the release
// it snaps onto the first free place (in the order given) whose rect holds the tile's centre
// strictly inside, or flies back home. A block of the input while a tile is carried (a pause, the
// rules) sends it home. Positions and rects are compared in the world; the home is kept on the
// tile's parent, so that it stays the same spot of a panel that grows or moves (its opening).
//
// A carried tile is lifted (drawn over the other tiles, as it passes over them) and put down at
// z 0. The keys may carry it too: TakeUp lifts it without the pointer, the game moves it from
// place to place, and PutDown ends the carry where it is, for Snap; a press of the pointer on the
// tile takes it over, a press elsewhere sends it home.
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Collider;
class Component;
class Input;
class SceneObject;
}  // namespace engine

namespace vetrik {

class DragDrop {
 public:
  enum class Event { None, PickedUp, Carried, Dropped };
  // Whether a place takes a tile now (it is free).
  using PlaceFree = std::function<bool(const engine::SceneObject& place)>;
  // A carried tile's depth: nearer than the tiles at rest (z 0), so drawn over them.
  static constexpr float kLift = -1.0f;

  DragDrop() = default;
  // A tile whose own field names its collider while it is carried keeps it there.
  explicit DragDrop(const engine::Collider*& target) : _target(&target) {}
  DragDrop(const DragDrop&) = delete;
  DragDrop& operator=(const DragDrop&) = delete;

  // Where the tile goes back to: where it stands now (its position when the game deals it).
  void Home(const engine::SceneObject& tile);
  // The home in the world, as the tile's parent stands now.
  engine::Vec2 HomeAt(const engine::SceneObject& tile) const;

  // This frame's pointer for `tile`, whose collider is `own`; a press and its release may come in
  // one frame (then only Dropped is returned). The tile moves with the pointer while it is carried.
  Event Read(engine::Component& tile, const engine::Input& input, const engine::Collider* own);
  // After Dropped or PutDown: the place the tile snapped onto, or nullptr when it flew home.
  engine::SceneObject* Snap(engine::SceneObject& tile, const std::vector<engine::SceneObject*>& places,
                            const PlaceFree& free);
  void SendHome(engine::SceneObject& tile);
  // While the input is blocked: a tile being carried goes home; false when none was.
  bool Cancel(engine::SceneObject& tile);
  bool Carried() const { return *_target != nullptr; }

  // The keys' carry: the tile lifted where it stands, the pointer passing it by.
  void TakeUp(engine::SceneObject& tile, const engine::Collider* own);
  // Ends the keys' carry, the tile where the game has moved it; false when the keys carried none.
  bool PutDown();
  bool ByKeys() const { return _byKeys && Carried(); }

  // The rect of `place` holds `world` strictly inside: a point on its edge is outside.
  static bool Holds(const engine::SceneObject& place, engine::Vec2 world);

 private:
  engine::Vec2 _home{};  // in the tile's parent's space
  engine::Vec2 _delta{};
  bool _byKeys = false;
  const engine::Collider* _own = nullptr;
  const engine::Collider** _target = &_own;
};

}  // namespace vetrik
