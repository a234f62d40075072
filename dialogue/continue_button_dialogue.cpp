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
  if (is_cut_scene(scene())) {
    if (_cutSceneCtrl) _cutSceneCtrl->NextSentenceDialogueTrigger();
  } else if (_levelCanvasCtrl) {
    _levelCanvasCtrl->NextSentenceDialogueTrigger();
  }
}

// Nothing for the scene to set: the relay is found when the component starts.
void ContinueButtonDialogue::reflect(engine::TypeBuilder<ContinueButtonDialogue>&) {}

void ContinueButtonDialogue::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "ContinueButtonDialogue";
  std::vector<engine::SceneObject*> buttons;
  scene.visit([&](engine::SceneObject& o) {
    if (o.get_component<ContinueButtonDialogue>()) buttons.push_back(&o);
    return true;
  });
  check_tap_handlers(scene, buttons, type, report);
}

}  // namespace vetrik
