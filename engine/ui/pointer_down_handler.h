#pragma once
// A mixin for components that react to the pointer going down on their object (or on a UI object
// below it whose own ancestors have no nearer handler). The UI system calls on_pointer_down with the
// pointer's world position at step 3 of the frame, on every enabled handler of the nearest object.
#include "engine/core/math.h"

namespace engine {

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void on_pointer_down(Vec2 world) = 0;
};

}  // namespace engine
