/*
 * Moves a tile by pointer or keys and settles where it lands. Read turns a frame's input into a
 * pickup, a carry or a drop, and after a drop the game calls Snap or SnapOnto. The collider behind
 * _target marks a carry in progress, and _byKeys tells whose carry it is. Home has to be set
 * before anything can send the tile back.
 */
#include "games/common/drag_drop.h"

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "games/common/pointer.h"

namespace vetrik {

namespace {

engine::Vec2 to_parent(const engine::SceneObject& tile, engine::Vec2 world) {
  const engine::SceneObject* parent = tile.parent();
  return parent ? parent->inverse_transform_point(world) : world;
}

}  // namespace

void DragDrop::Home(const engine::SceneObject& tile) { _home = to_parent(tile, tile.world_position()); }

// With an unscaled parent at (10, 0), a tile at (12, 3) has its home at (2, 3); once that parent
// moves to (20, 0), this gives (22, 3).
engine::Vec2 DragDrop::HomeAt(const engine::SceneObject& tile) const {
  const engine::SceneObject* parent = tile.parent();
  return parent ? parent->transform_point(_home) : _home;
}

DragDrop::Event DragDrop::Read(engine::Component& tile, const engine::Input& input, const engine::Collider* own) {
  engine::SceneObject& o = tile.object();
  Event event = Event::None;
  const engine::Collider*& carried = *_target;
  // The collider found under the pointer must be this tile's own, so a press on another tile
  // covering it does not pick it up.
  const bool pressed_here = input.pointer_down() && own && collider_under_pointer(tile, input) == own;
  if (ByKeys()) {
    if (!pressed_here) {
      // The event stays None although the tile has gone home, so a caller learns of it from
      // Carried().
      if (input.pointer_down()) SendHome(o);
      return event;
    }
    _byKeys = false;
  }
  if (pressed_here) {
    carried = own;
    // Subtracted from the pointer while carrying, so the tile does not jump to centre itself under
    // the pointer.
    _delta = pointer_world(tile, input) - o.world_position();
    Lift(o);
    event = Event::PickedUp;
  } else if (carried && input.pointer_held()) {
    o.set_world_position(pointer_world(tile, input) - _delta);
    event = Event::Carried;
  }
  // Not an else branch: a press and release in one frame must pass through both blocks, or the
  // tile would stay carried.
  if (carried && input.pointer_up()) {
    o.set_world_position(pointer_world(tile, input) - _delta);
    carried = nullptr;
    event = Event::Dropped;
  }
  return event;
}

engine::SceneObject* DragDrop::Snap(engine::SceneObject& tile, const std::vector<engine::SceneObject*>& places,
                                    const PlaceFree& free) {
  const engine::Vec2 at = tile.world_position();
  for (engine::SceneObject* place : places) {
    // An empty free function counts every place as free.
    if (!place || !place->active_in_hierarchy() || !Holds(*place, at) || (free && !free(*place))) continue;
    tile.set_world_position(place->world_position());
    tile.set_local_z(0);
    return place;
  }
  SendHome(tile);
  return nullptr;
}

void DragDrop::Lift(engine::SceneObject& tile) const {
  if (!_layer) {
    tile.set_local_z(kLift);
    return;
  }
  tile.set_parent(_layer, true);
  // Made last first, so that taking the tile out does not shift _below's index: with _below at 2,
  // the tile takes 2 and _below moves to 3.
  tile.set_as_last_sibling();
  if (_below && _below->parent() == _layer && _below != &tile) tile.set_sibling_index(_below->sibling_index());
}

bool DragDrop::SnapOnto(engine::SceneObject& tile, engine::Vec2 place, engine::Vec2 reach) {
  const engine::Vec2 at = tile.world_position();
  if (!(std::abs(at.x - place.x) < reach.x && std::abs(at.y - place.y) < reach.y)) return false;
  tile.set_world_position(place);
  return true;
}

void DragDrop::SendHome(engine::SceneObject& tile) {
  *_target = nullptr;
  _byKeys = false;
  tile.set_world_position(HomeAt(tile));
  tile.set_local_z(0);
}

bool DragDrop::Cancel(engine::SceneObject& tile) {
  if (!Carried()) return false;
  SendHome(tile);
  return true;
}

void DragDrop::TakeUp(engine::SceneObject& tile, const engine::Collider* own) {
  *_target = own;
  // A null collider starts no carry, and the tile is not lifted.
  _byKeys = own != nullptr;
  if (_byKeys) Lift(tile);
}

bool DragDrop::PutDown() {
  if (!ByKeys()) return false;
  *_target = nullptr;
  _byKeys = false;
  return true;
}

bool DragDrop::Holds(const engine::SceneObject& place, engine::Vec2 world) {
  const engine::Vec2 c = place.world_position();
  const engine::Vec2 scale = place.lossy_scale();
  // Absolute values keep mirrored places usable: width 100 at scale -0.5 gives a half width of 25.
  const engine::Vec2 half{std::abs(place.rect_size().x * scale.x) / 2, std::abs(place.rect_size().y * scale.y) / 2};
  return c.x - half.x < world.x && world.x < c.x + half.x && c.y - half.y < world.y && world.y < c.y + half.y;
}

}  // namespace vetrik
