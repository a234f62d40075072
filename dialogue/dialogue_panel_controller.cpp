/*
 * Holds the content of one dialogue and offers it to the relay that suits the scene. On start it
 * finds the relay and passes itself on; the dialogue player then reads the sentences, next panel
 * and stage entries from it and calls back StartGameObjectAnim for each entry. The contract check
 * goes through the same content ahead of play and reports names and clips that would not be found.
 */
#include "dialogue/dialogue_panel_controller.h"

#include <string>

#include "app/scene_contract.h"
#include "dialogue/cut_scene_controller.h"
#include "dialogue/dialogue_controller.h"
#include "dialogue/dialogue_relay.h"
#include "engine/anim/animation.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "level/level_canvas_controller.h"

namespace vetrik {

void DialoguePanelController::start() {
  find_dialogue_relay(scene(), _levelCanvasCtrl, _cutSceneCtrl);
  if (_cutSceneCtrl)
    _cutSceneCtrl->InitDialogue(this);
  else if (_levelCanvasCtrl)
    _levelCanvasCtrl->InitDialogue(this);
}

void DialoguePanelController::StartGameObjectAnim(const StartAnimationDialogue& g) {
  engine::Animation* player = g.Anim();
  if (!player) return;
  engine::SceneObject& o = player->object();
  // Activated before the clip is played, as an entry's object may be waiting inactive in the
  // scene.
  o.set_active(true);
  const Vec3& p = g.Position();
  // All zeros means "stay where the scene put it", so an entry cannot ask for the exact origin. A
  // position of 0, 0, 5 does move the object: x and y become 0 and z becomes 5.
  if (p.x != 0.0f || p.y != 0.0f || p.z != 0.0f) {
    o.set_local_position({p.x, p.y});
    o.set_local_z(p.z);
  }
  if (g.SrazuStart()) player->play("StartAnim");
}

void DialoguePanelController::reflect(engine::TypeBuilder<DialoguePanelController>& t) {
  t.field("_dialogue", &DialoguePanelController::_dialogue)
      .field("_nextPanel", &DialoguePanelController::_nextPanel)
      .field("_listGameObjectAnim", &DialoguePanelController::_listGameObjectAnim);
}

void DialoguePanelController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "DialoguePanelController";
  const std::vector<engine::SceneObject*> panels = objects_with<DialoguePanelController>(scene);
  if (panels.empty()) return;

  // The player is shared by all panels, so it is checked once and reported against the first of
  // them.
  if (auto* player = report.need_object(scene, panels.front(), type, "DialogueController"))
    report.need_component<DialogueController>(*player, type, "DialogueController");

  for (engine::SceneObject* o : panels) {
    const DialoguePanelController& panel = *o->get_component<DialoguePanelController>();
    check_dialogue_relay(scene, *o, type, report);

    bool has_text = false;
    const auto& sentences = panel._dialogue.Sentences();
    for (std::size_t i = 0; i < sentences.size(); ++i) {
      const Sentence& s = sentences[i];
      // The same condition by which StartDialogue picks its sentences; one with text is enough.
      if (!s.Text().empty()) has_text = true;
      for (const AnimationDialogue& a : s.Anim()) {
        // The number counts from 0 and includes sentences without text, so it matches the position
        // in _sentences.
        const std::string where = "sentence " + std::to_string(i) + " ";
        if (!a.Anim())
          report.problem(o, type, where + "plays \"" + a.NameClip() + "\" on no animation player");
        else if (!a.GetClip())
          report.problem(o, type, where + "plays \"" + a.NameClip() + "\", which " + a.Anim()->object().path() +
                                      "'s Animation does not hold");
      }
    }
    if (!has_text)
      report.problem(o, type, "the dialogue has no sentence with text: it would end at once, showing nothing");

    for (const StartAnimationDialogue& g : panel._listGameObjectAnim) {
      if (!g.Anim()) {
        report.problem(o, type, "an entry of _listGameObjectAnim names no animation player");
        // Without a player there is no object whose clips could be checked.
        continue;
      }
      engine::SceneObject& stage = g.Anim()->object();
      // Needed for every entry, because the end of the dialogue plays "EndAnim" on each;
      // "StartAnim" is needed here only where StartGameObjectAnim would play it.
      report.need_clip(stage, type, "EndAnim");
      if (g.SrazuStart()) report.need_clip(stage, type, "StartAnim");
    }
  }
}

}  // namespace vetrik
