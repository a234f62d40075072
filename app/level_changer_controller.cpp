#include "app/level_changer_controller.h"

#include "app/application_controller.h"
#include "app/scene_contract.h"
#include "app/scene_numbers.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace vetrik {

void LevelChangerController::start() {
  _isOut = false;
  _currentLevel = scene().build_index();
  if (!_animator) _animator = object().get_component<engine::Animator>();
}

void LevelChangerController::update() {
  if (_isOut) {
    _isOut = false;
    FadeToLevel(_levelToLoad);
  }
}

void LevelChangerController::FadeToLevel(int levelIndex) {
  // The scene on its way out takes no more input, and the next one none before its fade-in has
  // ended: a pause there would stop the fade with the dark picture catching every tap.
  ApplicationController::DoNot(true);
  _fading = true;
  engine().time().set_time_scale(ApplicationController::StopTime());
  _levelToLoad = levelIndex;
  // Built while this scene fades out, so that the switch itself only makes it live.
  engine().scenes().prepare(levelIndex);
  if (_animator) _animator->set_trigger("FadeOut");
}

void LevelChangerController::OnFadeComplete() {
  auto& manager = engine().scenes();
  if (manager.request_load(_levelToLoad)) return;
  // The scene manager has reported the missing scene. The player is not left on a dark screen: back
  // to the level selection, or, without one, the fade comes back in here.
  if (_levelToLoad != scenes::kLevelSelection && manager.has_scene(scenes::kLevelSelection)) {
    _levelToLoad = scenes::kLevelSelection;
    manager.request_load(scenes::kLevelSelection);
  } else if (_animator && _animator->controller()) {
    _animator->play(_animator->controller()->default_state);
  }
}

void LevelChangerController::EndFadeInTrigger() {
  _fading = false;
  ApplicationController::DoNot(false);
}

void LevelChangerController::check_contract(engine::Scene& scene, ContractReport& report) {
  // Whether a scene needs a changer at all is for its main controller to say: it looks it up.
  engine::SceneObject* changer = scene.find_any("LevelChanger");
  if (!changer) return;
  auto* ctrl = report.need_component<LevelChangerController>(*changer, "LevelChangerController", "LevelChangerController");
  if (!ctrl) return;
  engine::SceneObject* fader = ctrl->_animator ? &ctrl->_animator->object() : changer;
  // Every scene change goes through this trigger; without it the player stays where they are.
  report.need_trigger(*fader, "LevelChangerController", "FadeOut");
}

LevelChangerController* LevelChangerController::of_scene(const engine::Scene& scene) {
  engine::SceneObject* changer = scene.find("LevelChanger");
  return changer ? changer->get_component<LevelChangerController>() : nullptr;
}

void LevelChangerController::need_in(engine::Scene& scene, const engine::SceneObject& asker, std::string_view type,
                                     ContractReport& report) {
  if (engine::SceneObject* changer = report.need_object(scene, &asker, type, "LevelChanger"))
    report.need_component<LevelChangerController>(*changer, type, "LevelChangerController");
}

void LevelChangerController::reflect(engine::TypeBuilder<LevelChangerController>& t) {
  t.field("_animator", &LevelChangerController::_animator);
  t.field("_levelToLoad", &LevelChangerController::_levelToLoad);
  t.field("_isOut", &LevelChangerController::_isOut);
  t.op("FadeToLevel", &LevelChangerController::FadeToLevel);
  t.op("FadeToNextLevel", &LevelChangerController::FadeToNextLevel);
  t.op("RestartLevel", &LevelChangerController::RestartLevel);
  t.op("OnFadeComplete", &LevelChangerController::OnFadeComplete);
  t.op("EndFadeInTrigger", &LevelChangerController::EndFadeInTrigger);
}

}  // namespace vetrik
