/*
 * Adds both animation components to the global type registry, each under its class name as text.
 */
#include "engine/anim/register_anim_types.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/data/type_registry.h"

namespace engine {

void register_anim_types() {
  auto& r = TypeRegistry::global();
  r.add<Animation>("Animation");
  r.add<Animator>("Animator");
}

}  // namespace engine
