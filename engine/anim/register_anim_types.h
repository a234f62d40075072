#pragma once
// Registers the animation components (Animation, Animator) with the type registry.
namespace engine {

void register_anim_types();

}  // namespace engine
