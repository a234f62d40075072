/*
 * Turns the pointer's screen position into a world point through the main camera and finds the
 * collider there. The per-frame lookup keeps its last answer in one record shared by all callers,
 * keyed by scene serial and frame number, so further questions in that frame reuse it.
 */
#include "games/common/pointer.h"

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace vetrik {

namespace {

// The frame and scene the shared lookup answered for.
struct PointerLookup {
  std::uint64_t scene = 0;
  std::uint64_t frame = ~std::uint64_t{0};
  engine::Collider* collider = nullptr;
};
PointerLookup pointer_lookup;

}  // namespace

engine::Vec2 pointer_world(const engine::Component& asking, const engine::Input& input) {
  return engine::Camera::main_screen_to_world(asking.scene(), input.pointer_position());
}

engine::Collider* collider_under_pointer(const engine::Component& asking, const engine::Input& input) {
  return engine::collider_under_point(asking.scene(), pointer_world(asking, input));
}

engine::Collider* collider_under_pointer_this_frame(const engine::Component& asking, const engine::Input& input) {
  const std::uint64_t frame = asking.engine().time().frame_count();
  PointerLookup& l = pointer_lookup;
  // A null collider is kept too, so an empty spot is not looked up again in the same frame.
  if (l.scene != asking.scene().serial() || l.frame != frame)
    l = {asking.scene().serial(), frame, collider_under_pointer(asking, input)};
  return l.collider;
}

}  // namespace vetrik
