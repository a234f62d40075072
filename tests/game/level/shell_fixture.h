#pragma once
// The level shell's fixture content (tests/data/game/shell) through the headless harness, with the
// steps every shell and mini-game test takes: load a level, let its fade-in end, wait for the rules
// panel of the game that starts, close it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/application_controller.h"
#include "games/register_game_types.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "level/level_canvas_controller.h"
#include "level/oshibki_controller.h"
#include "level/vremia_controller.h"
#include "game/game_test.h"
#include "platform/headless/harness.h"

namespace shell_test {

// Build numbers of the fixture's build list.
inline constexpr int kMenuScene = 2;
inline constexpr int kQuizLevel = 4;
inline constexpr int kGamesLevel = 5;

class ShellFixture : public game_test::GameTest {
 protected:
  ShellFixture() : GameTest(game_test::content_options(VETRIK_TEST_DATA "/game/shell")) {}


  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  vetrik::OshibkiController& oshibki() { return *h.component<vetrik::OshibkiController>("/LevelMainCanvas/OshibkiPanel"); }
  vetrik::VremiaController& vremia() { return *h.component<vetrik::VremiaController>("/LevelMainCanvas/VremiaPanel"); }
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
  // Until the game's end sequence is over: the panel is put away, and in the same frame the next
  // panel or the restart panel has come.
  void wait_for_end_of_game(const std::string& game) {
    ASSERT_TRUE(step_until([&] { return !active(game); })) << game << " did not end";
  }
};

}  // namespace shell_test
