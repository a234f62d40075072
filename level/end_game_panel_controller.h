#pragma once
// The last panel of every level. On its first active frame it judges the level by the mistakes of
// the whole level and whether a mini-game had to be restarted, awards zero to three logos (the
// stars of the level selection), keeps the best award of the level in the store ("Level" and the
// level number) and shows the award by playing the logos' clips one after another; as each logo
// lands, a burst of little stars around it plays its clip "Salut" while the next logo already
// comes. In the last level (scene 8) its continue button is disabled. Its buttons call the level
// canvas.
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

class ContractReport;
class LevelCanvasController;

class EndGamePanelController : public engine::Component {
 public:
  // Gold logos for m mistakes over the level, r: a mini-game was restarted.
  static int award(int kolOshibok, bool estRestart);

  engine::Routine StartAnimationLogo(int kolvoLogo);

  void start() override;
  void update() override;

  static constexpr const char* kClipSalut = "Salut";

  static void reflect(engine::TypeBuilder<EndGamePanelController>& t);
  // The level canvas, the three logos and their bursts with their clips, and the continue button.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  // The active "ContinueButton" of the panel, else of the scene.
  engine::SceneObject* continue_button();
  // Queues the clip on the logo, waits while the logo plays, then sets off its burst.
  engine::Routine play_logo(engine::SceneObject* logo, const char* clip, engine::SceneObject* salut);
  void store_award(int kolvoLogo);

  engine::SceneObject* _imageLogo1 = nullptr;
  engine::SceneObject* _imageLogo2 = nullptr;
  engine::SceneObject* _imageLogo3 = nullptr;
  engine::SceneObject* _salutLogo1 = nullptr;
  engine::SceneObject* _salutLogo2 = nullptr;
  engine::SceneObject* _salutLogo3 = nullptr;
  LevelCanvasController* _levelCanvasCtrl = nullptr;
  bool _estEndGame = false;
};

}  // namespace vetrik
