#pragma once
// Questions about the colliders of a scene. Only enabled colliders of objects active in the hierarchy
// take part. "Top-most" is draw order (render/draw_order.h): the collider of the object drawn last
// is on top; of two colliders on one object, the one attached later is on top.
//
// The exact overlap tests between shapes (circle-circle, circle-polygon, rotated boxes by separating
// axes, polygons by edges and containment) are in world_shape.h, included here.
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/world_shape.h"

namespace engine {

class Collider;
class Scene;

// The top-most collider containing the world point, or nullptr.
Collider* collider_under_point(Scene& scene, Vec2 world);
// Every collider containing the world point, top-most first.
std::vector<Collider*> colliders_at_point(Scene& scene, Vec2 world);

}  // namespace engine
