#pragma once
// A dialogue panel: one dialogue, the objects it brings on stage and the panel that follows it. The
// first time the panel becomes active it hands itself to the scene's dialogue relay (the cut-scene
// canvas in the opening story, the level canvas elsewhere), which plays its dialogue; a component
// starts only once, so activating the panel again replays nothing. In a scene that lists its
// speakers (DialogueSpeakers), the panel writes its short sentences out in full as it starts, and
// takes the listed speakers as its objects on stage when it names none.
#include <vector>

#include "dialogue/dialogue.h"
#include "dialogue/start_animation_dialogue.h"
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

class ContractReport;
class CutSceneController;
class DialogueSpeakers;
class LevelCanvasController;

class DialoguePanelController : public engine::Component {
 public:
  const vetrik::Dialogue& Dialogue() const { return _dialogue; }
  void Dialogue(vetrik::Dialogue value) { _dialogue = std::move(value); }
  engine::SceneObject* NextPanel() const { return _nextPanel; }
  void NextPanel(engine::SceneObject* value) { _nextPanel = value; }
  const std::vector<StartAnimationDialogue>& ListGameObjectAnim() const { return _listGameObjectAnim; }
  void ListGameObjectAnim(std::vector<StartAnimationDialogue> value) { _listGameObjectAnim = std::move(value); }

  // Shows the entry's object, moves it unless its position is all zero, and plays "StartAnim" on it
  // when it starts at once.
  void StartGameObjectAnim(const StartAnimationDialogue& g);

  // What the panel plays with the scene's speaker list (none: as written).
  vetrik::Dialogue played_dialogue(const DialogueSpeakers* speakers) const;
  std::vector<StartAnimationDialogue> played_on_stage(const DialogueSpeakers* speakers) const;

  void start() override;

  static void reflect(engine::TypeBuilder<DialoguePanelController>& t);
  // The relay, the dialogue player, and every name and clip the panel's content makes them look for.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  LevelCanvasController* _levelCanvasCtrl = nullptr;
  CutSceneController* _cutSceneCtrl = nullptr;
  vetrik::Dialogue _dialogue;
  engine::SceneObject* _nextPanel = nullptr;
  std::vector<StartAnimationDialogue> _listGameObjectAnim;
};

}  // namespace vetrik
