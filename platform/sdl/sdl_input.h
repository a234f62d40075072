#pragma once
// SDL events to the engine's input events.
// - The mouse's left button and the first finger on a touch screen are both the primary pointer.
//   SDL also makes mouse events out of touches (and touches out of the mouse, when asked to); those
//   copies are ignored, so one touch is one press. There is one pointer at a time: a second finger,
//   or a finger while the mouse button is held (and the mouse while a finger touches), is ignored
//   until the first lifts.
// - Positions become output pixels (the renderer's drawable, origin top left): mouse positions are in
//   window coordinates and are scaled on HiDPI screens; touch positions are 0..1 of the window.
// - Keys are physical positions (scancodes), so a key is the same key on any layout; keyboard
//   auto-repeat is dropped. F11 belongs to the window (full screen) and never reaches the game.
#include <SDL.h>

#include <optional>

#include "engine/core/math.h"
#include "engine/io/input_event.h"
#include "engine/io/key.h"

namespace engine {

// The engine key at a physical key position, or nothing for keys the game does not read.
std::optional<Key> key_from_scancode(SDL_Scancode scancode);

class SdlInput {
 public:
  // The window's size in window coordinates and the renderer's output size in pixels.
  void set_sizes(Vec2 window_size, Vec2 output_size) {
    window_size_ = window_size;
    output_size_ = output_size;
  }

  // The input event an SDL event makes, if any.
  std::optional<InputEvent> translate(const SDL_Event& event);

 private:
  Vec2 from_window(int x, int y) const;
  Vec2 from_touch(float x, float y) const;

  Vec2 window_size_{1, 1};
  Vec2 output_size_{1, 1};
  bool mouse_down_ = false;
  // The finger that is the pointer while it touches.
  bool finger_down_ = false;
  SDL_TouchID touch_ = 0;
  SDL_FingerID finger_ = 0;
};

}  // namespace engine
