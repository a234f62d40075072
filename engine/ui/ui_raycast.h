#pragma once
// The UI object under a world point: the top-most (drawn last, by draw key) active and enabled
// graphic with raycast target on whose rect the point lies -- through its object's world matrix, so
// rotation and scale count --, inside every mask enclosing it, and not under a transparency group
// that lets raycasts through. Events then go to the nearest receiver on the hit object or its
// ancestors.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Button;
class Graphic;
class PointerDownHandler;
class Scene;
class SceneObject;

struct UiHit {
  SceneObject* object = nullptr;
  Graphic* graphic = nullptr;
  explicit operator bool() const { return object != nullptr; }
};

UiHit ui_raycast(Scene& scene, Vec2 world);

// Whether a world point lies on the object's rect (false for a rect of zero size or a singular matrix).
bool rect_contains_point(const SceneObject& object, Vec2 world);

// The first active and enabled button on the object or its nearest ancestor that has one.
Button* nearest_button(SceneObject* object);
// The active and enabled pointer-down handlers of the nearest object (self first) that has any.
std::vector<PointerDownHandler*> nearest_pointer_down_handlers(SceneObject* object);

}  // namespace engine
