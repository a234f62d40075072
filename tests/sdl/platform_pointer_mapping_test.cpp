// The reference picture of replay files through the letterbox of windows of any shape, and on to
// the world through the camera.
#include "platform/sdl/pointer_mapping.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"

namespace engine {
namespace {

void expect_near(Vec2 got, Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST(PlatformPointerMapping, TheReferencePictureLandsInsideTheLetterbox) {
  struct Case {
    const char* shape;
    Vec2 output;
    Vec2 top_left;  // where the picture's corners land in output pixels
    Vec2 bottom_right;
  };
  const Case cases[] = {
      {"2:1", {2160, 1080}, {120, 0}, {2040, 1080}},
      {"4:3", {1200, 900}, {0, 112.5f}, {1200, 787.5f}},
      {"16:9", {1280, 720}, {0, 0}, {1280, 720}},
      {"16:9 HiDPI", {3840, 2160}, {0, 0}, {3840, 2160}},
  };
  for (const Case& c : cases) {
    expect_near(reference_to_output({0, 0}, c.output), c.top_left, c.shape);
    expect_near(reference_to_output(kReferencePicture, c.output), c.bottom_right, c.shape);
    expect_near(reference_to_output({960, 540}, c.output), c.output / 2, c.shape);
    // And back, including points in the bars.
    for (Vec2 r : {Vec2{0, 0}, Vec2{1920, 1080}, Vec2{333.5f, 1000}, Vec2{-50, 540}})
      expect_near(output_to_reference(reference_to_output(r, c.output), c.output), r, c.shape);
    // The picture's corners and centre are the world's through the default camera.
    expect_near(Camera::default_screen_to_world(reference_to_output({0, 0}, c.output), c.output), {-960, 540},
                c.shape);
    expect_near(Camera::default_screen_to_world(reference_to_output({1920, 1080}, c.output), c.output),
                {960, -540}, c.shape);
    expect_near(Camera::default_screen_to_world(reference_to_output({960, 540}, c.output), c.output), {0, 0},
                c.shape);
  }
}

TEST(PlatformPointerMapping, WindowCoordinatesScaleToOutputPixels) {
  expect_near(window_to_output({640, 360}, {1280, 720}, {2560, 1440}), {1280, 720}, "HiDPI");
  expect_near(window_to_output({640, 360}, {1280, 720}, {1280, 720}), {640, 360}, "plain");
  // A window not yet sized maps as it is rather than to infinity.
  expect_near(window_to_output({5, 6}, {0, 0}, {1280, 720}), {5, 6}, "no size");
  expect_near(output_to_reference({10, 10}, {0, 0}), kReferencePicture / 2, "no output");
}

}  // namespace
}  // namespace engine
