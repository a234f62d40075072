#pragma once
// The start screens, level selection and screen fitting fixture content (tests/data/game/screens)
// through the headless harness: its build list runs from the logo (0) to the level selection (9).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/application_controller.h"
#include "app/camera_crop.h"
#include "app/register_game_types.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/audio_output.h"
#include "platform/headless/harness.h"

namespace screens_test {

inline constexpr int kTitleScene = 1;
inline constexpr int kMenuScene = 2;
inline constexpr int kStoryScene = 3;
inline constexpr int kLevel1Scene = 4;
inline constexpr int kLevel5Scene = 8;
inline constexpr int kSelectionScene = 9;
// The fixture's fades are half a second long.
inline constexpr float kFade = 0.5f;

inline engine::HarnessOptions screens_options(int width = 1920, int height = 1080) {
  vetrik::register_game_types();
  engine::HarnessOptions o;
  o.content_root = VETRIK_TEST_DATA "/game/screens";
  o.screen_width = width;
  o.screen_height = height;
  return o;
}

// Each test case is a fresh run: the registry and the recorded screen size start over.
inline void fresh_run() {
  vetrik::ApplicationController::Reset();
  vetrik::CameraCrop::Reset();
}

class ScreensFixture : public ::testing::Test {
 protected:
  ScreensFixture() : h(screens_options()) { fresh_run(); }

  // A scene of the build list, started (its first frame has run).
  void load(int build_index) {
    ASSERT_TRUE(h.load_scene(build_index)) << (h.errors().empty() ? "" : h.errors().front());
    h.step();
  }
  // A scene file outside the build list, started.
  void load_file(const std::string& file) {
    ASSERT_TRUE(h.load_scene_file(file)) << (h.errors().empty() ? "" : h.errors().front());
    h.step();
  }
  // Until the fade-in has lifted the input block.
  void wait_for_fade_in() {
    ASSERT_TRUE(step_until([] { return !vetrik::ApplicationController::DoNot(); }));
  }
  // Steps until the condition holds; false if it did not within the frames given.
  bool step_until(const std::function<bool()>& done, int max_frames = 600) {
    for (int i = 0; i < max_frames; ++i) {
      if (done()) return true;
      h.step();
    }
    return done();
  }

  engine::SceneObject& object(const std::string& path) {
    engine::SceneObject* o = h.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool active(const std::string& path) {
    engine::SceneObject* o = h.find(path);
    return o && o->active_in_hierarchy();
  }
  // The sounds heard from one source, by index, in order.
  std::vector<int> sounds_from(const std::string& source) const {
    std::vector<int> out;
    for (const engine::AudioPlay& play : h.sounds())
      if (play.source_path == source) out.push_back(play.index);
    return out;
  }

  engine::Harness h;
};

}  // namespace screens_test
