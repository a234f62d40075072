#pragma once
// What every game test does with the headless harness: a fresh run on a fixture content folder,
// scenes loaded and started, frames stepped until something holds, objects and labels looked at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/application_controller.h"
#include "games/register_game_types.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "platform/headless/harness.h"

namespace game_test {

// The harness options of a fixture content folder (VETRIK_TEST_DATA "/game/..."), the game's types
// registered.
inline engine::HarnessOptions content_options(const std::string& content_root, int width = 1920, int height = 1080) {
  vetrik::register_game_types();
  engine::HarnessOptions o;
  o.content_root = content_root;
  o.screen_width = width;
  o.screen_height = height;
  return o;
}

class GameTest : public ::testing::Test {
 protected:
  // Each test case is a fresh run of the game: the registry starts over.
  explicit GameTest(const engine::HarnessOptions& options) : h(options) { vetrik::ApplicationController::Reset(); }

  // A scene of the build list, started (its first frame has run). A scene change of the game
  // restores the time scale on its way out; a test loading directly does it here.
  void load(int build_index) {
    h.engine().time().set_time_scale(1);
    ASSERT_TRUE(h.load_scene(build_index)) << (h.errors().empty() ? "" : h.errors().front());
    h.step();
  }
  // A scene file outside the build list, started.
  void load_file(const std::string& file) {
    h.engine().time().set_time_scale(1);
    ASSERT_TRUE(h.load_scene_file(file)) << (h.errors().empty() ? "" : h.errors().front());
    h.step();
  }
  // Steps until the condition holds; false if it did not within the frames given.
  bool step_until(const std::function<bool()>& done, int max_frames = 900) {
    for (int i = 0; i < max_frames; ++i) {
      if (done()) return true;
      h.step();
    }
    return done();
  }
  // Until the fade-in (or whatever holds the input) has lifted the input block.
  void wait_until_input_free() { ASSERT_TRUE(step_until([] { return !vetrik::ApplicationController::DoNot(); })); }

  engine::SceneObject& object(const std::string& path) {
    engine::SceneObject* o = h.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool active(const std::string& path) {
    engine::SceneObject* o = h.find(path);
    return o && o->active_in_hierarchy();
  }
  std::string label(const std::string& path) { return object(path).get_component<engine::Text>()->text(); }

  engine::Harness h;
};

}  // namespace game_test
