/*
 * Runs the level selection screen, from its delayed opening to the fade into a chosen level or
 * back to the menu. The start looks up two panels by name, and the first update launches a single
 * routine that waits, shows one and shifts the other. Taps arrive as text from scene buttons, are
 * resolved to a tile, and end in a refusal or a fade. The contract check looks for the same object
 * names and sound indexes ahead of play, so a renamed panel has to change in both places.
 */
#include "app/vybor_level_canvas_controller.h"

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/level_changer_controller.h"
#include "app/level_image_controller.h"
#include "app/scene_contract.h"
#include "app/scene_numbers.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace vetrik {

namespace {

// Level n is scene n + 3.
constexpr int kLevels = 5;

}  // namespace

void VyborLevelCanvasController::start() {
  ApplicationController::InitLevel(engine(), LevelChangerController::of_scene(scene()), object().get_component<AudioController>(), nullptr);
  _screenPanel = ApplicationController::GetGameObjectInScene(scene(), "ScreenPanel");
  _rectTransfScrollPanel = ApplicationController::GetGameObjectInScene(scene(), "ScrollPanel");
}

void VyborLevelCanvasController::update() {
  if (!_gameIsStart) start_routine(InitVyborLevel());
}

engine::Routine VyborLevelCanvasController::InitVyborLevel() {
  // Set before the wait: after it, each update during the 0.3 s would start another routine.
  _gameIsStart = true;
  co_await engine::wait_seconds(kOpeningDelay);
  if (_screenPanel) _screenPanel->set_active(true);
  if (_rectTransfScrollPanel) {
    // Only x is replaced; the row keeps the height it has in the scene.
    _rectTransfScrollPanel->set_local_position({kScrollStartX, _rectTransfScrollPanel->local_position().y});
    _rectTransfScrollPanel->set_local_z(0);
  }
}

void VyborLevelCanvasController::toLevel(LevelImageController* levelImageController) {
  if (!levelImageController) return;
  const int level = levelImageController->IndexLevel();
  auto* audio = object().get_component<AudioController>();
  // A level still being made answers as a locked one does, level 1 too.
  if (levelImageController->coming() || (levelImageController->EstLockLevel() && level != 1)) {
    levelImageController->ShakeLocked();
    if (audio) audio->PlaySound(kLockedSound);
    return;
  }
  if (audio) audio->PlaySound(kClickSound);
  // A tile numbered outside 1 to 5 still clicks but goes nowhere, so the sum below stays within
  // scenes 4 to 8: level 3 gives 4 + 3 - 1 = 6.
  if (level < 1 || level > kLevels) return;
  if (LevelChangerController* changer = ApplicationController::LevelChangeCtrl())
    changer->FadeToLevel(scenes::kFirstLevel + level - 1);
}

void VyborLevelCanvasController::toLevel(const std::string& tile) {
  engine::SceneObject* o = !tile.empty() && tile.front() == '/' ? scene().find_path(tile)
                                                                 : ApplicationController::GetGameObjectInScene(scene(), tile);
  // The search climbs the parents, so the text may name a part inside a tile. Without a tile the
  // other overload returns at once, with no sound.
  if (o) toLevel(o->get_component_in_parent<LevelImageController>());
}

void VyborLevelCanvasController::toMenu() {
  if (AudioController* audio = ApplicationController::AudioCtrl()) audio->PlaySound(0);
  if (LevelChangerController* changer = ApplicationController::LevelChangeCtrl()) changer->FadeToLevel(scenes::kMenu);
}

void VyborLevelCanvasController::reflect(engine::TypeBuilder<VyborLevelCanvasController>& t) {
  // The cast picks the text overload; the bare name would be ambiguous between the two.
  t.op("toLevel", static_cast<void (VyborLevelCanvasController::*)(const std::string&)>(&VyborLevelCanvasController::toLevel));
  t.op("toMenu", &VyborLevelCanvasController::toMenu);
}

void VyborLevelCanvasController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "VyborLevelCanvasController";
  for (VyborLevelCanvasController* c : scene.components_of<VyborLevelCanvasController>(true)) {
    engine::SceneObject& o = c->object();
    LevelChangerController::need_in(scene, o, type, report);
    // A missing component is already reported by the call itself, so only the clip count is left
    // to test: one clip fails (1 <= 1), two pass.
    if (auto* audio = report.need_component<AudioController>(o, type, "AudioController"))
      if (audio->AudioClips().size() <= static_cast<std::size_t>(kLockedSound))
        report.problem(&o, type, "the AudioController needs effects 0 and 1: an open tile and the back button click "
                                 "with 0, a locked tile knocks with 1");
    report.need_object(scene, &o, type, "ScreenPanel");
    if (auto* scroll = report.need_object(scene, &o, type, "ScrollPanel"); scroll && !scroll->has_rect())
      report.problem(scroll, type, "the scrolling content \"ScrollPanel\" needs a rect");
  }
}

}  // namespace vetrik
