/*
 * Adds Collider and its box, circle and polygon forms to the global registry; PolygonCollider
 * names Collider as its base when reflected, so Collider goes in first.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/data/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/polygon_collider.h"

namespace engine {

void register_physics_types() {
  TypeRegistry& r = TypeRegistry::global();
  r.add<Collider>("Collider");
  r.add<BoxCollider>("BoxCollider");
  r.add<CircleCollider>("CircleCollider");
  r.add<PolygonCollider>("PolygonCollider");
}

}  // namespace engine
