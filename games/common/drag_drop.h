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
  // A carried tile's depth: nearer than the tiles at rest (z 0), so drawn over them.
  static constexpr float kLift = -1.0f;

  DragDrop() = default;
  // A tile whose own field names its collider while it is carried keeps it there.
  explicit DragDrop(const engine::Collider*& target) : _target(&target) {}
  DragDrop(const DragDrop&) = delete;
  DragDrop& operator=(const DragDrop&) = delete;

  // Tiles picked up from now on are carried under `layer` (keeping their place in the world), just
  // before its child `below` (what must stay drawn over them), or last without one; nullptr: under
  // their own parent, lifted to kLift.
  void CarryUnder(engine::SceneObject* layer, engine::SceneObject* below = nullptr) {
    _layer = layer;
    _below = below;
  }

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
  // After Dropped, for a tile with one right place: onto `place` (a point in the world) when the tile
  // lies less than `reach` from it on each axis (a point that far away is not near); true when it
  // snapped, and false with the tile left where it was dropped.
  static bool SnapOnto(engine::SceneObject& tile, engine::Vec2 place, engine::Vec2 reach);
  void SendHome(engine::SceneObject& tile);
  // Ends the carry with the tile where it is (the game puts it somewhere of its own).
  void Release() {
    *_target = nullptr;
    _byKeys = false;
  }
  // Lifts the tile over the others as a pickup does: under the carrying layer, over its other
  // children but the one it is to stay under, or, without a layer, to kLift; for a game that takes a
  // tile up by other means too (the keys).
  void Lift(engine::SceneObject& tile) const;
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
  engine::SceneObject* _layer = nullptr;
  engine::SceneObject* _below = nullptr;
};

}  // namespace vetrik
