/*
 * Turns SDL events, one at a time, into at most one engine event each. translate() remembers
 * between calls whether the mouse button or a finger holds the pointer, and which finger, so that
 * each pointer release it passes on belongs to a press it passed on. Positions are converted with
 * the sizes last given to set_sizes(), so these must be current before events are translated.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/sdl/pointer_mapping.h"

namespace engine {

namespace {

// SDL's markers of events it made from the other kind of pointer (SDL_TOUCH_MOUSEID and
// SDL_MOUSE_TOUCHID, spelled out: their macros cast in C style).
constexpr Uint32 kMouseFromTouch = static_cast<Uint32>(-1);
constexpr SDL_TouchID kTouchFromMouse = static_cast<SDL_TouchID>(-1);

}  // namespace

// Letters and the digits 1 to 9 are found by offset, so Key must list A to Z and Digit1 to Digit9
// without gaps in SDL's order: SDL_SCANCODE_C is 2 past A and gives the key 2 past Key::A.
std::optional<Key> key_from_scancode(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
  // SDL orders the digit row 1..9, 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
  switch (scancode) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;  // both confirm; children use either
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_GRAVE: return Key::Grave;
    case SDL_SCANCODE_MINUS: return Key::Minus;
    case SDL_SCANCODE_EQUALS: return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
    case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
    case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return Key::Apostrophe;
    case SDL_SCANCODE_COMMA: return Key::Comma;
    case SDL_SCANCODE_PERIOD: return Key::Period;
    case SDL_SCANCODE_SLASH: return Key::Slash;
    // Keys with no engine counterpart, such as Right Control and F11, end here and make no event.
    default: return std::nullopt;
  }
}

Vec2 SdlInput::from_window(int x, int y) const {
  return window_to_output({static_cast<float>(x), static_cast<float>(y)}, window_size_, output_size_);
}

// Touch positions are already fractions of the window, so window_size_ is not needed: x 0.25 on an
// output 1920 wide gives 480.
Vec2 SdlInput::from_touch(float x, float y) const { return {x * output_size_.x, y * output_size_.y}; }

std::optional<InputEvent> SdlInput::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // Moves pass with or without the button held, but not while a finger is down, or the pointer
      // would jump between the two.
      if (e.motion.which == kMouseFromTouch || finger_down_) return std::nullopt;
      return InputEvent::pointer_move(from_window(e.motion.x, e.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == kMouseFromTouch || e.button.button != SDL_BUTTON_LEFT || finger_down_ || mouse_down_)
        return std::nullopt;
      mouse_down_ = true;
      return InputEvent::pointer_down(from_window(e.button.x, e.button.y));
    case SDL_MOUSEBUTTONUP:
      // finger_down_ needs no check here: no finger press is accepted while mouse_down_ is set.
      if (e.button.which == kMouseFromTouch || e.button.button != SDL_BUTTON_LEFT || !mouse_down_)
        return std::nullopt;
      mouse_down_ = false;
      return InputEvent::pointer_up(from_window(e.button.x, e.button.y));
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == kTouchFromMouse || finger_down_ || mouse_down_) return std::nullopt;
      finger_down_ = true;
      touch_ = e.tfinger.touchId;
      finger_ = e.tfinger.fingerId;
      return InputEvent::pointer_down(from_touch(e.tfinger.x, e.tfinger.y));
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (!finger_down_ || e.tfinger.touchId != touch_ || e.tfinger.fingerId != finger_) return std::nullopt;
      if (e.type == SDL_FINGERMOTION) return InputEvent::pointer_move(from_touch(e.tfinger.x, e.tfinger.y));
      // A second finger still resting does not take over; the pointer stays free until a new
      // press.
      finger_down_ = false;
      return InputEvent::pointer_up(from_touch(e.tfinger.x, e.tfinger.y));
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return std::nullopt;
      const auto key = key_from_scancode(e.key.keysym.scancode);
      if (!key) return std::nullopt;
      return e.type == SDL_KEYDOWN ? InputEvent::key_down(*key) : InputEvent::key_up(*key);
    }
    default: return std::nullopt;
  }
}

}  // namespace engine
