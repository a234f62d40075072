#pragma once
// Scene 1: the title screen. It registers the scene with its own effects and music, starts music
// track 0, and on the first tap or key once the input is free (the fade-in has ended) clicks, fades
// the music out and moves on to the main menu.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class ContractReport;

class MainScreenController : public engine::Component {
 public:
  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<MainScreenController>& t);
  // The changer, and the effects and music on the controller's own object.
  static void check_contract(engine::Scene& scene, ContractReport& report);
};

}  // namespace vetrik
