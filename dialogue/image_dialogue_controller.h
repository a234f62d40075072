#pragma once
// The dialogue box picture: a tap anywhere on its own box collider does what Space does, through the
// scene's relay: it shows the whole sentence being typed at once, or goes on once the sentence is
// complete, so a child need not aim at the small continue button (whose own collider lies over the
// box and answers for itself).
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class ContractReport;
class CutSceneController;
class LevelCanvasController;

class ImageDialogueController : public engine::Component {
 public:
  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<ImageDialogueController>& t);
  // A box collider on the picture's object, and the relay.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  LevelCanvasController* _levelCanvasCtrl = nullptr;
  CutSceneController* _cutSceneCtrl = nullptr;
};

}  // namespace vetrik
