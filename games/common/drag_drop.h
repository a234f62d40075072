#pragma once
// A tile dragged with the pointer and dropped onto a place: a press on the tile's own collider
// picks it up, keeping where on the tile it was taken; the held pointer carries it; on the release
// it snaps onto the first free place (in the order given) whose rect holds the tile's centre
// strictly inside, or flies back home. A block of the input while a tile is carried (a pause, the
// rules) sends it home. Positions and rects are compared in the world.
//
// A game whose tiles have one right place each (the picture puzzle) snaps a tile only onto its own
// place, when it is dropped near enough (SnapOnto), and leaves it where it lies otherwise. A tile
// taken out of a list that scrolls and clips it is carried on the board (CarryUnder): the pickup
// moves it under the board's object, drawn over the list and under the board's overlays.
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

  DragDrop() = default;
  // A tile whose own field names its collider while it is carried keeps it there.
  explicit DragDrop(const engine::Collider*& target) : _target(&target) {}
  DragDrop(const DragDrop&) = delete;
  DragDrop& operator=(const DragDrop&) = delete;

  // Tiles picked up from now on are carried under `layer` (keeping their place in the world), just
  // before its child `below` (what must stay drawn over them), or last without one; nullptr: under
  // their own parent, as they are.
  void CarryUnder(engine::SceneObject* layer, engine::SceneObject* below = nullptr) {
    _layer = layer;
    _below = below;
  }

  // Where the tile goes back to: its position when the game deals it.
  void Home(engine::Vec2 world) { _home = world; }
  engine::Vec2 Home() const { return _home; }

  // This frame's pointer for `tile`, whose collider is `own`; a press and its release may come in
  // one frame. The tile moves with the pointer while it is carried.
  Event Read(engine::Component& tile, const engine::Input& input, const engine::Collider* own);
  // After Dropped: the place the tile snapped onto, or nullptr when it flew home.
  engine::SceneObject* Snap(engine::SceneObject& tile, const std::vector<engine::SceneObject*>& places,
                            const PlaceFree& free);
  // After Dropped, for a tile with one right place: onto `place` (a point in the world) when the tile
  // lies less than `reach` from it on each axis (a point that far away is not near); true when it
  // snapped, and false with the tile left where it was dropped.
  static bool SnapOnto(engine::SceneObject& tile, engine::Vec2 place, engine::Vec2 reach);
  void SendHome(engine::SceneObject& tile);
  // Ends the carry with the tile where it is (the game puts it somewhere of its own).
  void Release() { *_target = nullptr; }
  // Puts the tile under the carrying layer as a pickup does, over its other children but the one it
  // is to stay under: for a game that takes a tile up by other means (the keys).
  void Lift(engine::SceneObject& tile) const;
  // While the input is blocked: a tile being carried goes home; false when none was.
  bool Cancel(engine::SceneObject& tile);
  bool Carried() const { return *_target != nullptr; }

  // The rect of `place` holds `world` strictly inside: a point on its edge is outside.
  static bool Holds(const engine::SceneObject& place, engine::Vec2 world);

 private:
  engine::Vec2 _home{};
  engine::Vec2 _delta{};
  const engine::Collider* _own = nullptr;
  const engine::Collider** _target = &_own;
  engine::SceneObject* _layer = nullptr;
  engine::SceneObject* _below = nullptr;
};

}  // namespace vetrik
