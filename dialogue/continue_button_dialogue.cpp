#include "dialogue/continue_button_dialogue.h"

#include "app/scene_contract.h"
#include "dialogue/cut_scene_controller.h"
#include "dialogue/dialogue_relay.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "level/level_canvas_controller.h"

namespace vetrik {

void ContinueButtonDialogue::start() { find_dialogue_relay(scene(), _levelCanvasCtrl, _cutSceneCtrl); }

void ContinueButtonDialogue::update() {
  if (!tapped_own_box(*this)) return;
  // Only the relay that fits the scene was found at start.
  if (_cutSceneCtrl)
    _cutSceneCtrl->NextSentenceDialogueTrigger();
  else if (_levelCanvasCtrl)
    _levelCanvasCtrl->NextSentenceDialogueTrigger();
}

// Nothing for the scene to set: the relay is found when the component starts.
void ContinueButtonDialogue::reflect(engine::TypeBuilder<ContinueButtonDialogue>&) {}

void ContinueButtonDialogue::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "ContinueButtonDialogue";
  const std::vector<engine::SceneObject*> buttons = objects_with<ContinueButtonDialogue>(scene);
  check_tap_handlers(scene, buttons, type, report);
}

}  // namespace vetrik
