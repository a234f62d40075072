#pragma once
// The level shell's fixture content (tests/data/game/shell) through the headless harness, with the
// steps every shell and mini-game test takes: load a level, let its fade-in end, wait for the rules
// panel of the game that starts, close it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/application_controller.h"
#include "app/register_game_types.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "level/level_canvas_controller.h"
#include "level/oshibki_controller.h"
#include "level/vremia_controller.h"
#include "platform/headless/harness.h"

namespace shell_test {

// Build numbers of the fixture's build list.
inline constexpr int kMenuScene = 2;
inline constexpr int kQuizLevel = 4;
inline constexpr int kGamesLevel = 5;

class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() : h(options()) { vetrik::ApplicationController::Reset(); }

  static engine::HarnessOptions options() {
    vetrik::register_game_types();
    engine::HarnessOptions o;
    o.content_root = VETRIK_TEST_DATA "/game/shell";
    return o;
  }

  // A level from the build list, started (its first frame has run). A scene change of the game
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
  bool step_until(const std::function<bool()>& done, int max_frames = 600) {
    for (int i = 0; i < max_frames; ++i) {
      if (done()) return true;
      h.step();
    }
    return done();
  }

  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  vetrik::OshibkiController& oshibki() { return *canvas().oshibki_ctrl(); }
  vetrik::VremiaController& vremia() { return *canvas().vremia_ctrl(); }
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
  bool clip_playing(const std::string& path, const std::string& clip) {
    return object(path).get_component<engine::Animation>()->is_playing(clip);
  }
  float time_scale() { return h.engine().time().time_scale(); }

  bool rules_open() { return active("/LevelMainCanvas/PravilaGamePanel"); }
  // Until the game that is starting has opened the rules panel and its opening delay is over.
  void wait_for_rules() {
    ASSERT_TRUE(step_until([&] { return rules_open() && canvas().PravilaIsReady(); }));
  }
  // Closes the rules panel: the game is playable.
  void close_rules() {
    canvas().ResumeFromPravila();
    h.step();
    ASSERT_TRUE(canvas().GameIsStart());
    ASSERT_FALSE(vetrik::ApplicationController::DoNot());
  }
  void play_to_game() {
    wait_for_rules();
    close_rules();
  }

  engine::Harness h;
};

}  // namespace shell_test
