#pragma once
// The dialogue box picture: a tap on its own box collider shows the whole sentence at once through
// the scene's relay (a complete sentence stays as it is).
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
