#pragma once
// Where the pointer is for a game's items: in the world, through the main camera, and the collider
// under it (the top-most one, as the player sees it).
#include "engine/core/math.h"

namespace engine {
class Collider;
class Component;
class Input;
}  // namespace engine

namespace vetrik {

engine::Vec2 pointer_world(const engine::Component& asking, const engine::Input& input);
engine::Collider* collider_under_pointer(const engine::Component& asking, const engine::Input& input);
// The same, looked up once a frame for the whole scene however many items ask: for boards of many
// items (the letter grid) whose reactions move no collider within the frame.
engine::Collider* collider_under_pointer_this_frame(const engine::Component& asking, const engine::Input& input);

}  // namespace vetrik
