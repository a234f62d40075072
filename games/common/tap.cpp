/*
 * Follows one press from its start on an item's collider to its release, remembering the pressed
 * collider through _target between frames.
 */
#include "games/common/tap.h"

#include "engine/io/input.h"
#include "games/common/pointer.h"

namespace vetrik {

Tap::Step Tap::read(const engine::Component& item, const engine::Input& input, const engine::Collider* own, bool may_press) {
  Step step;
  const engine::Collider*& target = *_target;
  if (!own) {
    target = nullptr;
    return step;
  }
  // The press is read before the release, so both in one frame make a tap.
  if (input.pointer_down()) {
    target = may_press && collider_under_pointer(item, input) == own ? own : nullptr;
    step.pressed = target != nullptr;
  }
  if (input.pointer_up() && target) {
    step.tapped = collider_under_pointer(item, input) == own;
    target = nullptr;
  }
  return step;
}

}  // namespace vetrik
