#pragma once
// Scene 0: the logo. It registers the scene (changer only: the logo plays no sounds) and moves on to
// the title screen when the logo's animation, having shown the logo, calls ToMainScreen.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class ContractReport;

class LogoSceneController : public engine::Component {
 public:
  // Fades to the next scene, the title screen.
  void ToMainScreen();

  void start() override;

  static void reflect(engine::TypeBuilder<LogoSceneController>& t);
  // The scene's "LevelChanger" with its controller.
  static void check_contract(engine::Scene& scene, ContractReport& report);
};

}  // namespace vetrik
