#pragma once
// Registers the physics components with the global type registry, bases first.
namespace engine {

void register_physics_types();

}  // namespace engine
