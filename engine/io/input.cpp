/*
 * Replays the events queued by push() in arrival order, turning them into one-frame flags and a
 * held state that carries over between frames.
 */
#include "engine/io/input.h"

namespace engine {

void Input::begin_frame(Engine&) {
  // These flags last one frame, so they are cleared before the replay; held_ and pointer_is_down_
  // must survive.
  pressed_.reset();
  released_.reset();
  pointer_went_down_ = false;
  pointer_went_up_ = false;
  for (const InputEvent& e : queue_) apply(e);
  queue_.clear();
}

void Input::apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::KeyDown:
      // valid() comes first because Key::Count, the key of pointer events, would index past the
      // bitsets.
      if (!valid(e.key) || held_[index(e.key)]) return;
      held_[index(e.key)] = true;
      pressed_[index(e.key)] = true;
      return;
    case InputEvent::Type::KeyUp:
      if (!valid(e.key) || !held_[index(e.key)]) return;
      held_[index(e.key)] = false;
      released_[index(e.key)] = true;
      return;
    case InputEvent::Type::PointerDown:
      // The position is taken even when the pointer is already down and no new press is reported.
      pointer_position_ = e.position;
      if (pointer_is_down_) return;
      pointer_is_down_ = true;
      pointer_went_down_ = true;
      return;
    case InputEvent::Type::PointerMove:
      pointer_position_ = e.position;
      return;
    case InputEvent::Type::PointerUp:
      pointer_position_ = e.position;
      if (!pointer_is_down_) return;
      pointer_is_down_ = false;
      pointer_went_up_ = true;
      return;
  }
}

}  // namespace engine
