#include "dialogue/image_dialogue_controller.h"

#include "app/scene_contract.h"
#include "dialogue/cut_scene_controller.h"
#include "dialogue/dialogue_relay.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "level/level_canvas_controller.h"

namespace vetrik {

void ImageDialogueController::start() { find_dialogue_relay(scene(), _levelCanvasCtrl, _cutSceneCtrl); }

void ImageDialogueController::update() {
  if (!tapped_own_box(*this)) return;
  // Only the relay that fits the scene was found at start.
  if (_cutSceneCtrl)
    _cutSceneCtrl->AdvanceDialogueTrigger();
  else if (_levelCanvasCtrl)
    _levelCanvasCtrl->AdvanceDialogueTrigger();
}

// Nothing for the scene to set: the relay is found when the component starts.
void ImageDialogueController::reflect(engine::TypeBuilder<ImageDialogueController>&) {}

void ImageDialogueController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "ImageDialogueController";
  const std::vector<engine::SceneObject*> pictures = objects_with<ImageDialogueController>(scene);
  check_tap_handlers(scene, pictures, type, report);
}

}  // namespace vetrik
