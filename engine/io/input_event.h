#pragma once
// One event from the platform (or a test, or a replay) for the input snapshot. Positions are screen
// pixels of the window: origin at the top left, y down; the render folder converts them to world
// units through the camera. Touches arrive as the primary pointer.
#include "engine/core/math.h"
#include "engine/io/key.h"

namespace engine {

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

  Type type = Type::PointerMove;
  Vec2 position{};       // pointer events
  Key key = Key::Count;  // key events

  static constexpr InputEvent pointer_down(Vec2 p) { return {Type::PointerDown, p, Key::Count}; }
  static constexpr InputEvent pointer_move(Vec2 p) { return {Type::PointerMove, p, Key::Count}; }
  static constexpr InputEvent pointer_up(Vec2 p) { return {Type::PointerUp, p, Key::Count}; }
  static constexpr InputEvent key_down(Key k) { return {Type::KeyDown, {}, k}; }
  static constexpr InputEvent key_up(Key k) { return {Type::KeyUp, {}, k}; }
};

}  // namespace engine
