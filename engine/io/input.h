#pragma once
// The input snapshot of a frame. The platform (or a test) pushes events as they happen; at step 1 of
// each frame begin_frame() consumes everything queued since the last frame, and the queries then
// answer for the whole frame:
// - "pressed" / "pointer_down": went down this frame; "released" / "pointer_up": went up this frame;
//   "held": is down now, after this frame's events.
// - A press and a release inside one frame are both seen that frame, and the key is not held
//   afterwards.
// - A repeated KeyDown while the key is held (keyboard auto-repeat) is not a new press; a KeyUp of a
//   key that is not held is ignored.
// - any_key_pressed() / any_key_held() look at keyboard keys only, never the pointer.
//
// Install it as both a service and a system, so that begin_frame runs and components can find it:
//   Input input;
//   engine.set_service<Input>(&input);
//   engine.add_system(input);
// Components then read engine().find_service<Input>().
#include <array>
#include <bitset>
#include <vector>

#include "engine/core/engine.h"
#include "engine/io/input_event.h"

namespace engine {

class Input : public EngineSystem {
 public:
  // Queues an event for the next frame's snapshot.
  void push(const InputEvent& event) { queue_.push_back(event); }

  void begin_frame(Engine&) override;

  bool pointer_down() const { return pointer_went_down_; }
  bool pointer_held() const { return pointer_is_down_; }
  bool pointer_up() const { return pointer_went_up_; }
  // The latest pointer position in screen pixels (origin top left, y down).
  Vec2 pointer_position() const { return pointer_position_; }

  bool key_pressed(Key k) const { return valid(k) && pressed_[index(k)]; }
  bool key_held(Key k) const { return valid(k) && held_[index(k)]; }
  bool key_released(Key k) const { return valid(k) && released_[index(k)]; }
  bool any_key_pressed() const { return pressed_.any(); }
  bool any_key_held() const { return held_.any(); }

 private:
  static bool valid(Key k) { return index(k) < key_count; }
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  void apply(const InputEvent& e);

  std::vector<InputEvent> queue_;
  std::bitset<key_count> pressed_;
  std::bitset<key_count> held_;
  std::bitset<key_count> released_;
  bool pointer_went_down_ = false;
  bool pointer_is_down_ = false;
  bool pointer_went_up_ = false;
  Vec2 pointer_position_{};
};

}  // namespace engine
