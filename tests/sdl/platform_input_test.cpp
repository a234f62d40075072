// SDL events to engine input, through SDL's own event queue: touches and the mouse as one primary
// pointer, physical keys on any layout, window coordinates scaled to output pixels.
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform_test_support.h"

namespace engine {
namespace {

// Pushes hand-made SDL events through SDL's real queue, turns them into engine input with
// SdlInput, and compares the events that come out. The fixture starts SDL anew for each of its
// tests and offers helpers that queue one event; drain then empties the queue through the
// translator. One SdlInput lives through a test and remembers which finger or button is the
// pointer, so the order of the queued events matters. The last test needs no SDL start: it walks
// the scancode table directly.
constexpr Uint32 kMouseFromTouch = static_cast<Uint32>(-1);     // SDL_TOUCH_MOUSEID
// The same -1 in another type: SDL's touch ids are signed 64-bit numbers, where the unsigned
// 32-bit value above would be 4294967295 and match nothing.
constexpr SDL_TouchID kTouchFromMouse = static_cast<SDL_TouchID>(-1);  // SDL_MOUSE_TOUCHID

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before SDL_Init, because that call chooses the video driver.
    test::use_offscreen_sdl();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Starting video can queue events of its own. Left in, they would reach the first drain along
    // with the test's own.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Window and output are the same size here, so mouse positions pass through unscaled unless a
    // test sets other sizes.
    input.set_sizes({1280, 720}, {1280, 720});
  }
  void TearDown() override { SDL_Quit(); }

  // SDL copies the event into its queue, so a local one will do. A result of 0 means an event
  // filter dropped it. The assertion ends this helper only, and the test itself runs on.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // x and y are fractions of the window from 0 to 1, as SDL reports touches, unlike the window
  // coordinates taken by button and motion.
  static void finger(Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  static void button(Uint32 type, Uint32 which, int x, int y, Uint8 b = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = b;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  static void motion(Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  // The physical position and the symbol typed there are set separately, so a test can make them
  // disagree as a foreign layout does.
  static void key(Uint32 type, SDL_Scancode code, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    push(e);
  }

  // Everything queued, through the translator.
  std::vector<InputEvent> drain() {
    // Events the translator gives nothing for are left out, so the size of the result also tells
    // how many were ignored. The translator keeps its state between calls, which lets a test drain
    // twice.
    std::vector<InputEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (auto ev = input.translate(e)) out.push_back(*ev);
    return out;
  }

  SdlInput input;
};

using T = InputEvent::Type;

TEST_F(SdlInputTest, ATouchIsOnePointerPressAndItsMouseCopiesAreIgnored) {
  // What SDL delivers for a tap with a second finger resting: finger events plus synthesised mouse
  // events marked as coming from touch.
  finger(SDL_FINGERDOWN, 7, 1, 0.5f, 0.25f);
  // The copies carry the position the finger already gave. Letting them through would report the
  // same press twice.
  motion(kMouseFromTouch, 640, 180);
  button(SDL_MOUSEBUTTONDOWN, kMouseFromTouch, 640, 180);
  finger(SDL_FINGERDOWN, 7, 2, 0.9f, 0.9f);   // a second finger: not the pointer
  finger(SDL_FINGERMOTION, 7, 2, 0.8f, 0.8f);
  finger(SDL_FINGERMOTION, 7, 1, 0.75f, 0.5f);
  motion(kMouseFromTouch, 960, 360);
  finger(SDL_FINGERUP, 7, 2, 0.8f, 0.8f);
  finger(SDL_FINGERUP, 7, 1, 0.75f, 0.5f);
  button(SDL_MOUSEBUTTONUP, kMouseFromTouch, 960, 360);
  const auto events = drain();
  // Ten events went in. The three left are the first finger's press, move and release.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, T::PointerDown);
  // 0.5 * 1280 = 640 and 0.25 * 720 = 180.
  EXPECT_EQ(events[0].position, (Vec2{640, 180}));
  EXPECT_EQ(events[1].type, T::PointerMove);
  EXPECT_EQ(events[1].position, (Vec2{960, 360}));
  EXPECT_EQ(events[2].type, T::PointerUp);
  EXPECT_EQ(events[2].position, (Vec2{960, 360}));

  // Once the first finger is up, the next one to touch is the pointer.
  finger(SDL_FINGERDOWN, 7, 3, 0.0f, 1.0f);
  finger(SDL_FINGERUP, 7, 3, 0.0f, 1.0f);
  const auto next = drain();
  ASSERT_EQ(next.size(), 2u);
  EXPECT_EQ(next[0].type, T::PointerDown);
  // The fraction 1.0 gives 720, the lower edge itself, and is not pulled back to 719.
  EXPECT_EQ(next[0].position, (Vec2{0, 720}));
  EXPECT_EQ(next[1].type, T::PointerUp);
}

TEST_F(SdlInputTest, TheMouseIsThePointerAndItsTouchCopiesAreIgnored) {
  motion(0, 10, 20);
  button(SDL_MOUSEBUTTONDOWN, 0, 100, 200);
  // Divided by the window's size because finger positions are fractions; it is the same point as
  // the click.
  finger(SDL_FINGERDOWN, kTouchFromMouse, 0, 100 / 1280.0f, 200 / 720.0f);  // SDL's copy of the click
  button(SDL_MOUSEBUTTONDOWN, 0, 100, 200, SDL_BUTTON_RIGHT);               // only the left button
  button(SDL_MOUSEBUTTONUP, 0, 100, 200, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONUP, 0, 110, 210);
  finger(SDL_FINGERUP, kTouchFromMouse, 0, 110 / 1280.0f, 210 / 720.0f);
  const auto events = drain();
  // Seven events went in; the right button and the two touch copies leave no trace. The move
  // counts although no button was down.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, T::PointerMove);
  EXPECT_EQ(events[0].position, (Vec2{10, 20}));
  EXPECT_EQ(events[1].type, T::PointerDown);
  EXPECT_EQ(events[1].position, (Vec2{100, 200}));
  EXPECT_EQ(events[2].type, T::PointerUp);
  EXPECT_EQ(events[2].position, (Vec2{110, 210}));
}

TEST_F(SdlInputTest, MousePositionsAreScaledToOutputPixelsOnHiDpiScreens) {
  // The output has twice the window's pixels in both directions, so mouse coordinates double:
  // (320, 720) becomes (640, 1440).
  input.set_sizes({1280, 720}, {2560, 1440});
  button(SDL_MOUSEBUTTONDOWN, 0, 640, 360);
  button(SDL_MOUSEBUTTONUP, 0, 320, 720);
  // Taken as the pointer because the mouse button is up again. Its fractions apply to the output
  // size directly, 0.25 * 2560 = 640 and 0.5 * 1440 = 720, with no further doubling.
  finger(SDL_FINGERDOWN, 1, 1, 0.25f, 0.5f);  // touches are fractions of the window
  const auto events = drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].position, (Vec2{1280, 720}));
  EXPECT_EQ(events[1].position, (Vec2{640, 1440}));
  EXPECT_EQ(events[2].position, (Vec2{640, 720}));
}

TEST_F(SdlInputTest, ThereIsOnePointerAtATime) {
  // A finger while the mouse button is held, and the mouse while a finger touches, are ignored.
  button(SDL_MOUSEBUTTONDOWN, 0, 100, 100);
  // This finger arrives while the mouse holds the pointer, so its later move and release are
  // dropped too.
  finger(SDL_FINGERDOWN, 1, 1, 0.5f, 0.5f);
  finger(SDL_FINGERMOTION, 1, 1, 0.6f, 0.6f);
  finger(SDL_FINGERUP, 1, 1, 0.6f, 0.6f);
  button(SDL_MOUSEBUTTONUP, 0, 100, 100);
  // The pointer is already free here, so a second release must not produce a second PointerUp.
  button(SDL_MOUSEBUTTONUP, 0, 100, 100);  // a release without a press
  finger(SDL_FINGERDOWN, 1, 2, 0.5f, 0.5f);
  // Even a plain mouse move is dropped while a finger is the pointer.
  motion(0, 5, 5);
  button(SDL_MOUSEBUTTONDOWN, 0, 5, 5);
  button(SDL_MOUSEBUTTONUP, 0, 5, 5);
  finger(SDL_FINGERUP, 1, 2, 0.5f, 0.5f);
  const auto events = drain();
  // Eleven events went in. One press and release by the mouse and one by the second finger remain,
  // never overlapping.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, T::PointerDown);
  EXPECT_EQ(events[0].position, (Vec2{100, 100}));
  EXPECT_EQ(events[1].type, T::PointerUp);
  EXPECT_EQ(events[2].type, T::PointerDown);
  EXPECT_EQ(events[2].position, (Vec2{640, 360}));
  EXPECT_EQ(events[3].type, T::PointerUp);
}

TEST_F(SdlInputTest, KeysArePhysicalPositionsOnAnyLayout) {
  struct Case {
    SDL_Scancode code;
    SDL_Keycode sym;  // what the layout types there
    // Without a value, the key must give no event at all.
    std::optional<Key> key;
  };
  // The symbols often disagree with the expected key on purpose: reading them instead of the
  // scancode would turn the Z row into Y. Return appears twice, since the main and the keypad
  // Enter both lead to it.
  const Case cases[] = {
      {SDL_SCANCODE_Q, 0x439, Key::Q},               // й on the Russian layout
      {SDL_SCANCODE_A, 0x444, Key::A},               // ф
      {SDL_SCANCODE_Z, 'y', Key::Z},                 // a German layout's y
      {SDL_SCANCODE_1, '&', Key::Digit1},            // a French layout's unshifted 1
      {SDL_SCANCODE_9, '9', Key::Digit9},
      {SDL_SCANCODE_0, '0', Key::Digit0},
      {SDL_SCANCODE_GRAVE, 0x451, Key::Grave},       // ё
      {SDL_SCANCODE_MINUS, '-', Key::Minus},
      {SDL_SCANCODE_EQUALS, '=', Key::Equals},
      {SDL_SCANCODE_LEFTBRACKET, 0x445, Key::LeftBracket},    // х
      {SDL_SCANCODE_RIGHTBRACKET, 0x44A, Key::RightBracket},  // ъ
      {SDL_SCANCODE_BACKSLASH, '\\', Key::Backslash},
      {SDL_SCANCODE_SEMICOLON, 0x436, Key::Semicolon},  // ж
      {SDL_SCANCODE_APOSTROPHE, 0x44D, Key::Apostrophe},  // э
      {SDL_SCANCODE_COMMA, 0x431, Key::Comma},          // б
      {SDL_SCANCODE_PERIOD, 0x44E, Key::Period},        // ю
      {SDL_SCANCODE_SLASH, '.', Key::Slash},            // the Russian layout's full stop
      {SDL_SCANCODE_LEFT, SDLK_LEFT, Key::Left},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, Key::Right},
      {SDL_SCANCODE_UP, SDLK_UP, Key::Up},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, Key::Down},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, Key::Backspace},
      {SDL_SCANCODE_LCTRL, SDLK_LCTRL, Key::LeftControl},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, Key::Return},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, Key::Return},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, Key::Escape},
      {SDL_SCANCODE_SPACE, ' ', Key::Space},
      {SDL_SCANCODE_TAB, '\t', Key::Tab},
      {SDL_SCANCODE_F11, SDLK_F11, std::nullopt},  // the window's
      {SDL_SCANCODE_F1, SDLK_F1, std::nullopt},
      {SDL_SCANCODE_RCTRL, SDLK_RCTRL, std::nullopt},
  };
  for (const Case& c : cases) {
    key(SDL_KEYDOWN, c.code, c.sym);
    // Must add nothing, which is why two events are expected below from the three queued.
    key(SDL_KEYDOWN, c.code, c.sym, 1);  // auto-repeat
    key(SDL_KEYUP, c.code, c.sym);
    // Draining per row keeps a wrong event from being counted against the next key.
    const auto events = drain();
    if (!c.key) {
      EXPECT_TRUE(events.empty()) << SDL_GetScancodeName(c.code);
      continue;
    }
    ASSERT_EQ(events.size(), 2u) << SDL_GetScancodeName(c.code);
    EXPECT_EQ(events[0].type, T::KeyDown);
    EXPECT_EQ(events[0].key, *c.key) << SDL_GetScancodeName(c.code);
    EXPECT_EQ(events[1].type, T::KeyUp);
    EXPECT_EQ(events[1].key, *c.key);
  }
}

TEST(PlatformKeys, EveryEngineKeyButF11HasAScancode) {
  // Indexed by the key's numeric value, which has to run from 0 to key_count - 1.
  std::vector<bool> reached(key_count, false);
  // Walks the whole scancode range. Several scancodes may mark the same key, and those without an
  // engine key are passed over.
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
    if (auto k = key_from_scancode(static_cast<SDL_Scancode>(sc))) reached[static_cast<std::size_t>(*k)] = true;
  // Checks both ways: a key no scancode reaches fails, and so does F11 if one ever reaches it.
  for (std::size_t i = 0; i < key_count; ++i)
    EXPECT_EQ(reached[i], static_cast<Key>(i) != Key::F11) << key_name(static_cast<Key>(i));
}

}  // namespace
}  // namespace engine
