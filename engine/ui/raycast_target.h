#pragma once
// Graphics that can catch the pointer (images, text labels) say so through this interface; the UI
// raycast looks only at active, enabled graphics whose raycast_target() is true.
namespace engine {

class RaycastTarget {
 public:
  virtual ~RaycastTarget() = default;
  virtual bool raycast_target() const = 0;
};

}  // namespace engine
