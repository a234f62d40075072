#pragma once
// The start screens, level selection and screen fitting fixture content (tests/data/game/screens)
// through the headless harness: its build list runs from the logo (0) to the level selection (9).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/application_controller.h"
#include "app/camera_crop.h"
#include "games/register_game_types.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/audio_output.h"
#include "game/game_test.h"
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
  return game_test::content_options(VETRIK_TEST_DATA "/game/screens", width, height);
}

// Each test case is a fresh run: the registry and the recorded screen size start over.
inline void fresh_run() {
  vetrik::ApplicationController::Reset();
  vetrik::CameraCrop::Reset();
}

class ScreensFixture : public game_test::GameTest {
 protected:
  ScreensFixture() : GameTest(screens_options()) { fresh_run(); }

  // The sounds heard from one source, by index, in order.
  std::vector<int> sounds_from(const std::string& source) const {
    std::vector<int> out;
    for (const engine::AudioPlay& play : h.sounds())
      if (play.source_path == source) out.push_back(play.index);
    return out;
  }
};

}  // namespace screens_test
