#pragma once
// The dialogue box's continue button ("ContinueButton"): a tap on its own box collider advances to
// the next sentence through the scene's relay. It is shown only once a sentence is complete.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class ContractReport;
class CutSceneController;
class LevelCanvasController;

class ContinueButtonDialogue : public engine::Component {
 public:
  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<ContinueButtonDialogue>& t);
  // A box collider on the button's object, and the relay.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  LevelCanvasController* _levelCanvasCtrl = nullptr;
  CutSceneController* _cutSceneCtrl = nullptr;
};

}  // namespace vetrik
