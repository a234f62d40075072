// Fitting the picture to the screen, the endless backdrop and the one-shot panel animations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/anim_controller.h"
#include "app/camera_crop.h"
#include "app/scroller.h"
#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "game/app/screens_fixture.h"

namespace screens_test {
namespace {

using vetrik::CameraCrop;
using vetrik::Scroller;

// Loads small scenes into the headless harness, steps frames, and compares viewports, positions
// and display requests with values worked out by hand. The camera crop cases build a harness for
// each screen size and call fresh_run themselves, because the recorded screen size is static and
// outlives a harness. The scroller and panel cases take their harness from ScreensFixture, whose
// constructor does that reset, and load their scene before the test body begins. Positions are
// read before and after a step, so the order of stepping and reading is part of each check.
constexpr float kNear = 1e-4f;

// Each side is checked by itself and without stopping, so one wrong viewport reports every side
// that is off.
void expect_rect(engine::Rect actual, engine::Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, kNear);
  EXPECT_NEAR(actual.y, expected.y, kNear);
  EXPECT_NEAR(actual.w, expected.w, kNear);
  EXPECT_NEAR(actual.h, expected.h, kNear);
}

// The fit scene in a harness of its own screen size, started.
void load_fit(engine::Harness& h) {
  // A failed ASSERT leaves only this helper, not the test that called it. The error list is tested
  // for empty first, since front() on an empty vector is undefined.
  ASSERT_TRUE(h.load_scene_file("scenes/fit.yaml")) << (h.errors().empty() ? "" : h.errors().front());
  h.step();
}

TEST(CameraCropTest, TheViewportKeeps16By9AndTheCanvasScalesByTheRightSide) {
  struct Case {
    int width, height;
    engine::Rect viewport;
    float match;
  };
  // The barred side's share is the ratio of the two aspects: 2160 x 1080 is 2:1, so the picture
  // takes (16/9) / 2 = 16/18 of the width and each bar half of the rest, about 0.056. Portrait
  // takes (9/16) / (16/9) = 81/256 of the height. The match is 1 where the screen is wider than
  // 16:9 and 0 otherwise, 16:9 itself and the zero height included.
  const std::vector<Case> cases = {
      {2160, 1080, {(1 - 16.0f / 18) / 2, 0, 16.0f / 18, 1}, 1},  // 2:1, bars left and right
      {2048, 1536, {0, 0.125f, 1, 0.75f}, 0},                      // 4:3, bars top and bottom
      {1920, 1080, {0, 0, 1, 1}, 0},                               // 16:9 itself
      {3000, 1000, {(1 - 16.0f / 27) / 2, 0, 16.0f / 27, 1}, 1},   // 3:1
      {1080, 1920, {0, (1 - 81.0f / 256) / 2, 1, 81.0f / 256}, 0}, // portrait
      {1920, 0, {0, 0, 1, 1}, 0},                                  // no height: nothing to fit, no NaN
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // Forgets the screen recorded by the case before, so each size is met as the first scene of a
    // run.
    fresh_run();
    engine::Harness h(screens_options(c.width, c.height));
    load_fit(h);
    auto* crop = h.component<CameraCrop>("MainCamera");
    ASSERT_NE(crop, nullptr);
    expect_rect(crop->viewport(), c.viewport);
    // With a height of 0 the conversion to fractions below would divide by zero, so only the
    // component's own viewport is checked there.
    if (c.height > 0) {
      // The very rectangle the camera draws into, in pixels.
      const engine::Vec2 screen{static_cast<float>(c.width), static_cast<float>(c.height)};
      const engine::Rect drawn = h.component<engine::Camera>("MainCamera")->viewport(screen);
      expect_rect({drawn.x / screen.x, drawn.y / screen.y, drawn.w / screen.x, drawn.h / screen.y}, c.viewport);
    }
    EXPECT_EQ(h.component<engine::CanvasScaler>("Canvas")->match_width_or_height(), c.match);
    EXPECT_EQ(CameraCrop::recorded_width(), c.width);
    EXPECT_EQ(CameraCrop::recorded_height(), c.height);
    // The first scene of the run records the screen and sets no resolution.
    EXPECT_TRUE(h.display().resolution_requests().empty());
  }
}

TEST(CameraCropTest, LaterScenesOfAFullScreenRunSetTheRecordedResolutionAgain) {
  fresh_run();
  {
    engine::Harness first(screens_options(2160, 1080));
    // Puts the display in full screen and is itself logged as a request, so it is the first entry
    // of the expected list. The first load_fit only records 2160 x 1080; the second asks for it
    // again and gives the second entry.
    first.display().set_resolution(2160, 1080, true);
    load_fit(first);
    load_fit(first);
    EXPECT_EQ(first.display().resolution_requests(),
              std::vector<engine::ResolutionRequest>({{2160, 1080, true}, {2160, 1080, true}}));
  }
  // The screen has changed since; the run keeps fitting to the screen it recorded.
  engine::Harness later(screens_options(1920, 1080));
  later.display().set_resolution(1920, 1080, true);
  load_fit(later);
  EXPECT_EQ(later.display().resolution_requests(),
            std::vector<engine::ResolutionRequest>({{1920, 1080, true}, {2160, 1080, true}}));
  // A 1920 x 1080 screen by itself gives the full viewport {0, 0, 1, 1}. The bars show that the
  // fit used the recorded 2160 x 1080, which was kept after the first harness was destroyed.
  expect_rect(later.component<CameraCrop>("MainCamera")->viewport(), {(1 - 16.0f / 18) / 2, 0, 16.0f / 18, 1});
  EXPECT_EQ(later.component<engine::CanvasScaler>("Canvas")->match_width_or_height(), 1.0f);
}

TEST(CameraCropTest, AWindowIsNeverMadeFullScreenAndEachSceneFitsTheWindowAsItIs) {
  fresh_run();
  {
    engine::Harness first(screens_options(2160, 1080));
    load_fit(first);
  }
  engine::Harness later(screens_options(2048, 1536));
  load_fit(later);
  EXPECT_TRUE(later.display().resolution_requests().empty());
  EXPECT_FALSE(later.display().fullscreen());
  // In a window the record follows the newest scene: the 2160 of the first harness is replaced by
  // 2048.
  EXPECT_EQ(CameraCrop::recorded_width(), 2048);
  expect_rect(later.component<CameraCrop>("MainCamera")->viewport(), {0, 0.125f, 1, 0.75f});
  EXPECT_EQ(later.component<engine::CanvasScaler>("Canvas")->match_width_or_height(), 0.0f);
}

class ScrollerTest : public ScreensFixture {
 protected:
  ScrollerTest() { load_file("scenes/backdrop.yaml"); }
  Scroller& scroller(const char* name) { return *h.component<Scroller>(name); }
  engine::Vec2 at(const char* path) { return object(path).world_position(); }
};

TEST_F(ScrollerTest, ASingleSpriteThatHasLeftTheViewIsPutOneSizeBehindItself) {
  // The view is 1920 x 1080 around the origin; the sprite is 400 x 300 and moves 10 units a frame.
  // Wrap lines: 1.5 view half-widths sideways (1440), half the orthographic size up and down (270).
  struct Case {
    Scroller::Direction dir;
    engine::Vec2 step;
    // Added on top of the step in the frame that wraps, and as long as the sprite along that axis:
    // 400 sideways, 300 up and down.
    engine::Vec2 jump;
    // The sprite has left once this is true of its position before the frame.
    bool (*gone)(engine::Vec2);
  };
  // Leftward from 0 the piece reaches x = -1640 with its right edge exactly on the line at -1440,
  // which does not count yet. The next frame ends at -1650, and the one after wraps it to -1650 +
  // 400 - 10 = -1260. Upward the limit is y = 420, so 430 goes to 430 - 300 + 10 = 140.
  const std::vector<Case> cases = {
      {Scroller::Direction::Left, {-10, 0}, {400, 0}, [](engine::Vec2 p) { return p.x + 200 < -1440; }},
      {Scroller::Direction::Right, {10, 0}, {-400, 0}, [](engine::Vec2 p) { return p.x - 200 > 1440; }},
      {Scroller::Direction::Up, {0, 10}, {0, -300}, [](engine::Vec2 p) { return p.y - 150 > 270; }},
      {Scroller::Direction::Down, {0, -10}, {0, 300}, [](engine::Vec2 p) { return p.y + 150 < -270; }},
  };
  scroller("Row").estStop = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dir));
    // The four directions share one scene, so the piece is brought back to the origin; otherwise
    // it would start where the last direction left it.
    object("/Single/Piece").set_world_position({0, 0});
    scroller("Single").Dir = c.dir;
    int wraps = 0;
    for (int frame = 0; frame < 400; ++frame) {
      const engine::Vec2 before = at("/Single/Piece");
      h.step();
      const engine::Vec2 after = at("/Single/Piece");
      // The expected place is built from the position just read, so rounding does not add up over
      // the 400 frames.
      const engine::Vec2 expected = c.gone(before) ? before + c.jump + c.step : before + c.step;
      if (c.gone(before)) ++wraps;
      ASSERT_NEAR(after.x, expected.x, 0.01f) << "frame " << frame;
      ASSERT_NEAR(after.y, expected.y, 0.01f) << "frame " << frame;
    }
    EXPECT_GE(wraps, 1);
  }
}

TEST_F(ScrollerTest, ARowOfThreeStaysEdgeToEdgeAsItsPiecesWrap) {
  scroller("Single").estStop = true;
  const char* pieces[] = {"/Row/A", "/Row/B", "/Row/C"};
  int wraps = 0;
  float previous_a = at("/Row/A").x;
  for (int frame = 0; frame < 900; ++frame) {
    h.step();
    std::vector<float> xs;
    for (const char* p : pieces) {
      xs.push_back(at(p).x);
      ASSERT_NEAR(at(p).y, 300, 0.01f);
    }
    // A wrap changes the order, for example from A, B, C to B, C, A, so the places are sorted and
    // the gaps between neighbours compared with one sprite width.
    std::sort(xs.begin(), xs.end());
    ASSERT_NEAR(xs[1] - xs[0], 400, 0.05f) << "frame " << frame;
    ASSERT_NEAR(xs[2] - xs[1], 400, 0.05f) << "frame " << frame;
    if (at("/Row/A").x > previous_a) ++wraps;
    previous_a = at("/Row/A").x;
  }
  // 9000 units at 1200 a cycle: A has come round several times.
  EXPECT_GE(wraps, 5);
}

TEST_F(ScrollerTest, AStoppedBackdropStaysPut) {
  const engine::Vec2 single = at("/Single/Piece");
  h.step();
  EXPECT_NE(at("/Single/Piece").x, single.x);
  // The step above has shown the backdrop moving; without that, a scroller that never ran would
  // pass too.
  scroller("Single").estStop = true;
  const engine::Vec2 stopped = at("/Single/Piece");
  h.step_seconds(1.0f);
  EXPECT_EQ(at("/Single/Piece").x, stopped.x);
}

class AnimControllerTest : public ScreensFixture {
 protected:
  AnimControllerTest() { load_file("scenes/panels.yaml"); }
  float backdrop_x() { return object("/Backdrop/Piece").world_position().x; }
};

TEST_F(AnimControllerTest, ItPlaysItsClipsStopsTheBackdropAndAfterTheLongestHandsOver) {
  const float moving = backdrop_x();
  h.step();
  EXPECT_NE(backdrop_x(), moving);

  object("/Canvas/Intro").set_active(true);
  h.step();
  EXPECT_TRUE(active("/Canvas/Hero"));
  EXPECT_TRUE(active("/Canvas/Cloud"));
  h.step();
  EXPECT_TRUE(h.component<engine::Animation>("/Canvas/Hero")->is_playing("ShowShort"));
  EXPECT_TRUE(h.component<engine::Animation>("/Canvas/Cloud")->is_playing("ShowLong"));
  // Read once the clips are seen playing, so this is where the backdrop must still stand after the
  // handover.
  const float stopped = backdrop_x();

  // The two waits bracket the end of the longest clip: after 0.85 s nothing is handed over, after
  // 1.05 s Next is shown and Cloud hidden. Hero stays, so hiding is decided entry by entry.
  h.step_seconds(0.85f);
  EXPECT_FALSE(active("/Canvas/Next"));
  EXPECT_TRUE(active("/Canvas/Cloud"));
  h.step_seconds(0.2f);
  EXPECT_TRUE(active("/Canvas/Next"));
  EXPECT_TRUE(active("/Canvas/Hero"));
  EXPECT_FALSE(active("/Canvas/Cloud"));
  EXPECT_EQ(backdrop_x(), stopped);
  EXPECT_TRUE(h.component<Scroller>("Backdrop")->estStop);

  // Shown again later, the panel plays nothing.
  object("/Canvas/Intro").set_active(false);
  // Next is still shown from the first run and is hidden by hand, or the last check could not tell
  // a second handover from the first. The handover itself hid Cloud.
  object("/Canvas/Next").set_active(false);
  h.step();
  object("/Canvas/Intro").set_active(true);
  h.step_seconds(1.5f);
  EXPECT_FALSE(active("/Canvas/Cloud"));
  EXPECT_FALSE(active("/Canvas/Next"));
}

TEST_F(AnimControllerTest, EntriesThatKeepTheirObjectsLeaveThemOnScreen) {
  object("/Canvas/Outro").set_active(true);
  h.step();
  // Long enough for the handover to have come, which the shown Next confirms, so finding Hero and
  // Cloud still active is not just a matter of looking too early.
  h.step_seconds(1.1f);
  EXPECT_TRUE(active("/Canvas/Next"));
  EXPECT_TRUE(active("/Canvas/Hero"));
  EXPECT_TRUE(active("/Canvas/Cloud"));
  // Without a scroller of its own the backdrop goes on.
  EXPECT_FALSE(h.component<Scroller>("Backdrop")->estStop);
}

}  // namespace
}  // namespace screens_test
