/*
 * Passes the display settings to the engine's display service and keeps the current scene's
 * controllers as plain static pointers.
 */
#include "app/application_controller.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/display.h"

namespace vetrik {

void ApplicationController::InitLevel(engine::Engine& engine, LevelChangerController* levelChangerCtrl,
                                      AudioController* audioCtrl, AudioMusicController* audioMusicCtrl) {
  // Without a display service the settings are skipped, but the controllers below are still
  // registered.
  if (auto* display = engine.find_service<engine::Display>()) {
    display->set_target_frame_rate(_fps);
    display->set_vsync(true);
  }
  _levelChangerCtrl = levelChangerCtrl;
  _audioCtrl = audioCtrl;
  _audioMusicCtrl = audioMusicCtrl;
}

engine::SceneObject* ApplicationController::GetGameObjectInScene(const engine::Scene& scene,
                                                                 std::string_view nameGameObject) {
  return scene.find_any(nameGameObject);
}

void ApplicationController::Reset() {
  // These values repeat the initialisers in the class, so a changed default must be changed in
  // both places.
  _stopTime = 1.0f;
  _widthResol = 1920;
  _heightResol = 1080;
  _fps = 60;
  _doNot = true;
  _levelChangerCtrl = nullptr;
  _audioMusicCtrl = nullptr;
  _audioCtrl = nullptr;
}

}  // namespace vetrik
