#pragma once
// A tap on one item: the pointer pressed on the item's own collider and released on it again, in
// one frame (a quick tap, or a slow frame) or over several. A press elsewhere, a release off the
// item and a block of the input between the two (a pause, a reaction) all undo the press.
namespace engine {
class Collider;
class Component;
class Input;
}  // namespace engine

namespace vetrik {

class Tap {
 public:
  Tap() = default;
  // An item whose own field names the collider pressed keeps it there.
  explicit Tap(const engine::Collider*& target) : _target(&target) {}
  Tap(const Tap&) = delete;
  Tap& operator=(const Tap&) = delete;

  struct Step {
    bool pressed = false;  // the press began on the item in this frame
    bool tapped = false;   // the tap is complete in this frame
  };

  // Reads this frame's pointer for `item`, whose collider is `own`. `may_press` says whether the
  // item takes a new press now (it may have been opened already).
  Step read(const engine::Component& item, const engine::Input& input, const engine::Collider* own, bool may_press = true);
  // While the input is blocked the press is forgotten.
  void reset() { *_target = nullptr; }
  bool held() const { return *_target != nullptr; }

 private:
  const engine::Collider* _own = nullptr;
  const engine::Collider** _target = &_own;
};

}  // namespace vetrik
