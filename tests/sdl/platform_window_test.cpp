// The window as the engine's Display, with SDL's offscreen driver: output size, resolution and full
// screen requests, F11, frame pacing settings, queued screenshots.
#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include "platform_test_support.h"

namespace engine {
namespace {

// Each test gets its own 640x360 window on a freshly started SDL, so full screen, pacing and
// queued screenshots never carry over from one test to the next. The tests call the window
// directly and hand it made-up key events, with no event loop running.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before SDL_Init, which is where SDL picks its video driver.
    test::use_offscreen_sdl();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    WindowSettings s;
    s.width = 640;
    s.height = 360;
    std::string error;
    window = SdlWindow::create(s, error);
    ASSERT_TRUE(window) << error;
  }
  void TearDown() override {
    // The fixture's members are destroyed only after TearDown, so without this reset the window
    // would outlive SDL's video subsystem.
    window.reset();
    SDL_Quit();
  }

  static SDL_Event key(Uint32 type, SDL_Scancode code) {
    // Zeroed, so key.repeat is 0 and the event counts as a fresh press unless a test sets it.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
  }

  std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, WithoutADisplayItDrawsInSoftwareAndTheScreenIsTheRendererOutput) {
  EXPECT_TRUE(window->software());
  EXPECT_EQ(window->screen_size(), (Vec2{640, 360}));
  EXPECT_EQ(window->window_size(), (Vec2{640, 360}));
  EXPECT_FALSE(window->fullscreen());
  window->set_resolution(800, 600, false);
  EXPECT_EQ(window->window_size(), (Vec2{800, 600}));
  EXPECT_EQ(window->screen_size(), (Vec2{800, 600}));
}

TEST_F(SdlWindowTest, F11SwitchesFullScreenAndIsTheWindowsOwn) {
  EXPECT_TRUE(window->handle_event(key(SDL_KEYDOWN, SDL_SCANCODE_F11)));
  EXPECT_TRUE(window->fullscreen());
  // The release is consumed too, but it must not switch back.
  EXPECT_TRUE(window->handle_event(key(SDL_KEYUP, SDL_SCANCODE_F11)));
  EXPECT_TRUE(window->fullscreen());
  SDL_Event repeat = key(SDL_KEYDOWN, SDL_SCANCODE_F11);
  repeat.key.repeat = 1;
  EXPECT_TRUE(window->handle_event(repeat));  // held down: no flicker between the two
  EXPECT_TRUE(window->fullscreen());
  EXPECT_TRUE(window->handle_event(key(SDL_KEYDOWN, SDL_SCANCODE_F11)));
  EXPECT_FALSE(window->fullscreen());
  // Other keys return false, which leaves them to the caller.
  EXPECT_FALSE(window->handle_event(key(SDL_KEYDOWN, SDL_SCANCODE_F)));

  // The last argument decides full screen in both directions, whatever F11 did before.
  window->set_resolution(1920, 1080, true);
  EXPECT_TRUE(window->fullscreen());
  window->set_resolution(640, 360, false);
  EXPECT_FALSE(window->fullscreen());
}

TEST_F(SdlWindowTest, FramePacingFollowsTheTargetRateAndVsync) {
  // The software renderer never waits for the display, so vsync falls back to pacing.
  EXPECT_TRUE(window->vsync());
  // vsync() reports the setting, vsync_active() whether it is in effect.
  EXPECT_FALSE(window->vsync_active());
  EXPECT_GT(window->frame_period(), 0.0);
  window->set_target_frame_rate(30);
  EXPECT_EQ(window->target_frame_rate(), 30);
  // The period is in seconds: 30 frames a second give about 0.033.
  EXPECT_DOUBLE_EQ(window->frame_period(), 1.0 / 30);
  window->set_target_frame_rate(-1);
  EXPECT_EQ(window->target_frame_rate(), -1);
  window->set_vsync(false);
  EXPECT_FALSE(window->vsync());
  EXPECT_EQ(window->frame_period(), 0.0);  // unlimited
  // Zero is stored as -1, the value for no target rate.
  window->set_target_frame_rate(0);
  EXPECT_EQ(window->target_frame_rate(), -1);
}

TEST_F(SdlWindowTest, ScreenshotsAreQueuedForTheEndOfTheFrame) {
  window->set_screenshot_folder("/data");
  window->screenshot("Screenshot.png");
  window->screenshot("/tmp/abs.png");
  window->screenshot("");
  // A relative name is joined to the folder, an absolute path is kept as it is, and an empty name
  // queues nothing.
  EXPECT_EQ(window->take_screenshots(), (std::vector<std::string>{"/data/Screenshot.png", "/tmp/abs.png"}));
  // Taking the list empties it, so no screenshot is saved twice.
  EXPECT_TRUE(window->take_screenshots().empty());
}

}  // namespace
}  // namespace engine
