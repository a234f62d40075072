#pragma once
// A one-shot panel animation: when its object is first activated it shows and plays each listed
// clip, stops a scrolling backdrop at once, and after the longest clip hides the objects not marked
// to stay and activates the next panel. Activating it again later plays nothing.
#include <vector>

#include "app/animation_dialogue.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

class ContractReport;
class Scroller;

class AnimController : public engine::Component {
 public:
  engine::Routine StartAnim();

  void start() override;

  static void reflect(engine::TypeBuilder<AnimController>& t);
  // Each entry's animation player and its clip (or a default clip when it names none).
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  std::vector<AnimationDialogue> _listAnim;
  engine::SceneObject* _nextPanel = nullptr;
  Scroller* _scroller = nullptr;
  float _lengthAnim = 0;
};

}  // namespace vetrik
