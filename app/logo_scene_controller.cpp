#include "app/logo_scene_controller.h"

#include "app/application_controller.h"
#include "app/level_changer_controller.h"
#include "app/scene_contract.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace vetrik {

void LogoSceneController::start() {
  LevelChangerController* changer = nullptr;
  if (engine::SceneObject* o = scene().find("LevelChanger")) changer = o->get_component<LevelChangerController>();
  ApplicationController::InitLevel(changer, nullptr, nullptr);
}

void LogoSceneController::ToMainScreen() {
  // The logo's fade-in freed the input; blocked again, the title screen takes no tap before its own
  // fade-in has ended.
  ApplicationController::DoNot(true);
  if (LevelChangerController* changer = ApplicationController::LevelChangeCtrl())
    changer->FadeToLevel(scene().build_index() + 1);
}

void LogoSceneController::reflect(engine::TypeBuilder<LogoSceneController>& t) {
  t.op("ToMainScreen", &LogoSceneController::ToMainScreen);
}

void LogoSceneController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "LogoSceneController";
  for (LogoSceneController* c : scene.components_of<LogoSceneController>(true))
    if (auto* changer = report.need_object(scene, &c->object(), type, "LevelChanger"))
      report.need_component<LevelChangerController>(*changer, type, "LevelChangerController");
}

}  // namespace vetrik
