#include "engine/ui/button.h"

#include "engine/core/scene_object.h"
#include "engine/render/transparency_group.h"

namespace engine {

void Button::reflect(TypeBuilder<Button>& t) {
  t.field("_interactable", &Button::_interactable, true).field("_onClick", &Button::_onClick);
}

bool Button::is_interactable() const {
  return _interactable && is_active_and_enabled() && TransparencyGroup::interactable_at(object());
}

void Button::click() {
  // Copies: a call or listener may change the lists (add a listener, swap the calls) while they run.
  const std::vector<PersistentCall> calls = _onClick;
  const std::vector<std::function<void()>> listeners = listeners_;
  invoke_calls(calls);
  for (const auto& l : listeners) l();
}

}  // namespace engine
