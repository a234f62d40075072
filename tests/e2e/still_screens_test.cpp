// The real screens draw only when something on them changes: a screen at rest presents no frame,
// one with a running animation presents every frame (the headless display counts what is presented).
#include <gtest/gtest.h>

#include "app/camera_crop.h"
#include "app/scene_numbers.h"
#include "engine/io/key.h"
#include "game/game_test.h"

namespace {

namespace scenes = vetrik::scenes;

class StillScreens : public game_test::GameTest {
 protected:
  StillScreens() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  // Frames presented over the given number of frames.
  int presented_over(int frames) {
    const int before = h.display().presented_frames();
    h.step(frames);
    return h.display().presented_frames() - before;
  }
};

struct Screen {
  const char* what;
  int scene;
  float settle_seconds;  // until its openings are over
  bool moving;           // something on it keeps moving
};

TEST_F(StillScreens, AScreenAtRestPresentsNothingAndARunningAnimationEveryFrame) {
  const Screen screens[] = {
      {"the title's drifting clouds", scenes::kTitle, 1, true},
      {"the menu once Vetrik has floated in", scenes::kMenu, 6, false},
      {"level 1's first sentence typed out", scenes::kFirstLevel, 5, false},
      {"the level selection after its tiles popped in", scenes::kLevelSelection, 2, false},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.what);
    ASSERT_NO_FATAL_FAILURE(load(s.scene));
    EXPECT_EQ(presented_over(10), 10) << "a scene's opening moves";
    h.step_seconds(s.settle_seconds);
    EXPECT_EQ(presented_over(120), s.moving ? 120 : 0);
  }
}

TEST_F(StillScreens, WhatTheChildDoesIsShownAtOnce) {
  ASSERT_NO_FATAL_FAILURE(load(scenes::kFirstLevel));
  h.step_seconds(5);
  ASSERT_EQ(presented_over(60), 0);
  // The next sentence types itself out, a letter at a time, each one shown.
  h.press_key(engine::Key::Space);
  EXPECT_EQ(presented_over(20), 20);
}

}  // namespace
