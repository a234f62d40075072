#pragma once
// A button: a click is the pointer pressed on the button and released on the same button (the press
// must start on it; releasing elsewhere cancels; pressing elsewhere and releasing on it does
// nothing). A button that is not interactable itself, or sits under a transparency group that is
// not interactable, is not clicked. A click runs the calls of `_onClick` (from scene data) in order,
// then the listeners added by code.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/persistent_call.h"
#include "engine/data/type_registry.h"

namespace engine {

class Button : public Component {
 public:
  static inline const ComponentFamily family;
  using family_root = Button;
  Button() { join_family(family); }

  bool interactable() const { return _interactable; }
  void set_interactable(bool i) { _interactable = i; }
  // Whether a tap would click it now: interactable, enabled, active, and no enclosing transparency
  // group is non-interactable.
  bool is_interactable() const;

  const std::vector<PersistentCall>& on_click() const { return _onClick; }
  void add_call(PersistentCall call) { _onClick.push_back(std::move(call)); }
  void add_listener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void remove_all_listeners() { listeners_.clear(); }

  // Clicks from code, whether interactable or not: the calls, then the listeners.
  void click();

  static void reflect(TypeBuilder<Button>& t);

 protected:
  bool _interactable = true;
  std::vector<PersistentCall> _onClick;

 private:
  friend class UiSystem;
  std::vector<std::function<void()>> listeners_;
  // The UI system's number of the press that started on this button (0: none), so that a release
  // clicks only the button its press began on, without the system keeping a pointer to it.
  std::uint64_t press_serial_ = 0;
};

}  // namespace engine
