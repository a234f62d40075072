// Letterboxing and the mapping between screen pixels and world units, and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/io/headless_display.h"
#include "engine/render/camera.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::expect_near;

struct WindowCase {
  const char* name;
  Vec2 screen;
  Rect viewport;  // the expected 16:9 picture inside the window, pixels from the top left
};

const WindowCase kWindows[] = {
    {"16:9", {1920, 1080}, {0, 0, 1920, 1080}},
    {"16:9 small", {640, 360}, {0, 0, 640, 360}},
    {"2:1 pillarbox", {2000, 1000}, {1000.0f / 9.0f, 0, 16000.0f / 9.0f, 1000}},
    {"4:3 letterbox", {1024, 768}, {0, 96, 1024, 576}},
    {"odd, a hair wider", {1001, 563}, {(1001 - 563 * 16.0f / 9.0f) / 2, 0, 563 * 16.0f / 9.0f, 563}},
    {"odd portrait", {999, 1000}, {0, (1000 - 999 * 9.0f / 16.0f) / 2, 999, 999 * 9.0f / 16.0f}},
};

void expect_rect(const Rect& a, const Rect& b, const char* name) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << name;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << name;
  EXPECT_NEAR(a.w, b.w, 1e-3f) << name;
  EXPECT_NEAR(a.h, b.h, 1e-3f) << name;
}

TEST(CameraLetterbox, LargestCentred16By9Rect) {
  for (const auto& w : kWindows) {
    expect_rect(Camera::letterbox(w.screen, Camera::kAspect), w.viewport, w.name);
    const Rect v = Camera::letterbox(w.screen, Camera::kAspect);
    EXPECT_NEAR(v.w / v.h, 16.0f / 9.0f, 1e-4f) << w.name;
  }
  // Another aspect, and windows with no area.
  expect_rect(Camera::letterbox({800, 800}, 2.0f), {0, 200, 800, 400}, "2:1 in a square");
  expect_rect(Camera::letterbox({0, 0}, Camera::kAspect), {0, 0, 0, 0}, "empty");
  expect_rect(Camera::letterbox({300, 0}, Camera::kAspect), {150, 0, 0, 0}, "no height");
}

TEST(CameraMapping, ViewportEdgesAreTheVisibleWorldInEveryWindow) {
  Engine e;
  auto& s = e.scenes().create_scene("t");
  auto& o = s.create_object("Cam");
  auto& cam = o.add_component<Camera>();
  struct View {
    Vec2 position;
    float size;
  };
  for (const View view : {View{{0, 0}, 540}, View{{100, -50}, 540}, View{{-300, 20}, 270}}) {
    o.set_local_position(view.position);
    cam.set_orthographic_size(view.size);
    const float hh = view.size, hw = view.size * 16.0f / 9.0f;
    for (const auto& w : kWindows) {
      SCOPED_TRACE(w.name);
      const Rect v = cam.viewport(w.screen);
      expect_rect(v, w.viewport, w.name);
      const Vec2 c = view.position;
      expect_near(cam.screen_to_world(v.center(), w.screen), c);
      expect_near(cam.screen_to_world({v.x, v.y}, w.screen), {c.x - hw, c.y + hh});          // top left
      expect_near(cam.screen_to_world({v.x + v.w, v.y + v.h}, w.screen), {c.x + hw, c.y - hh});  // bottom right
      expect_near(cam.world_to_screen({c.x + hw, c.y + hh}, w.screen), {v.x + v.w, v.y});
      EXPECT_NEAR(cam.pixels_per_unit(w.screen), v.h / (2 * view.size), 1e-5f);
      // Pixels in the bars map beyond the view's edge, and every mapping goes back where it came from.
      for (const Vec2 px : {Vec2{0, 0}, Vec2{w.screen.x, w.screen.y}, Vec2{17.5f, 3}, Vec2{w.screen.x / 3, w.screen.y}})
        expect_near(cam.world_to_screen(cam.screen_to_world(px, w.screen), w.screen), px, 2e-3f);
    }
  }
  EXPECT_EQ(cam.world_view(), (Rect{-300 - 480, 20 - 270, 960, 540}));
}

TEST(CameraMapping, DefaultMappingIsACameraAtTheOriginOfSize540) {
  for (const auto& w : kWindows) {
    SCOPED_TRACE(w.name);
    const Rect v = Camera::letterbox(w.screen, Camera::kAspect);
    expect_near(Camera::default_screen_to_world(v.center(), w.screen), {0, 0});
    expect_near(Camera::default_screen_to_world({v.x, v.y + v.h}, w.screen), {-960, -540});
    expect_near(Camera::default_world_to_screen({960, 540}, w.screen), {v.x + v.w, v.y});
  }
  // In the design window one pixel is one unit, y flipped.
  expect_near(Camera::default_screen_to_world({960 + 10, 540 + 20}, {1920, 1080}), {10, -20});
  // No window: everything maps to the centre instead of to infinity.
  expect_near(Camera::default_screen_to_world({5, 5}, {0, 0}), {0, 0});
}

TEST(CameraMain, FirstEnabledCameraOnAnActiveObjectInPreOrder) {
  Engine e;
  auto& s = e.scenes().create_scene("t");
  EXPECT_EQ(Camera::main(s), nullptr);

  auto& a = s.create_object("A");
  auto& hidden = s.create_object("Hidden", &a);
  auto& hidden_cam = hidden.add_component<Camera>();
  auto& b = s.create_object("B");
  auto& b_cam = b.add_component<Camera>();
  auto& b_second = b.add_component<Camera>();
  auto& c = s.create_object("C");
  auto& c_cam = c.add_component<Camera>();

  EXPECT_EQ(Camera::main(s), &hidden_cam);
  hidden.set_active(false);
  EXPECT_EQ(Camera::main(s), &b_cam);
  b_cam.set_enabled(false);
  EXPECT_EQ(Camera::main(s), &b_second);
  b_second.set_enabled(false);
  EXPECT_EQ(Camera::main(s), &c_cam);
  c.set_active(false);
  EXPECT_EQ(Camera::main(s), nullptr);

  // Without a main camera the scene maps like the default; with one, through it.
  expect_near(Camera::main_screen_to_world(s, {0, 0}, {1920, 1080}), {-960, 540});
  c.set_active(true);
  c.set_local_position({1000, 0});
  c_cam.set_orthographic_size(270);
  expect_near(Camera::main_screen_to_world(s, {0, 0}, {1920, 1080}), {1000 - 480, 270});
  expect_near(Camera::main_world_to_screen(s, {1000, 0}, {1920, 1080}), {960, 540});
}

TEST(CameraMain, ScreenSizeComesFromTheDisplayService) {
  Engine e;
  auto& s = e.scenes().create_scene("t");
  EXPECT_EQ(Camera::screen_size(e), (Vec2{1920, 1080}));
  HeadlessDisplay display(1024, 768);
  e.set_service<Display>(&display);
  EXPECT_EQ(Camera::screen_size(e), (Vec2{1024, 768}));
  // 4:3: the picture is 576 pixels high from y = 96, so the top of the view is pixel row 96.
  expect_near(Camera::main_screen_to_world(s, {512, 96}), {0, 540});
  expect_near(Camera::main_world_to_screen(s, {-960, -540}), {0, 672});
}

}  // namespace
}  // namespace engine
