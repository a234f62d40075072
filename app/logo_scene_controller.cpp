#include "app/logo_scene_controller.h"

#include "app/application_controller.h"
#include "app/level_changer_controller.h"
#include "app/scene_contract.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace vetrik {

void LogoSceneController::start() {
  ApplicationController::InitLevel(engine(), LevelChangerController::of_scene(scene()), nullptr, nullptr);
}

void LogoSceneController::ToMainScreen() {
  // The logo's fade-in freed the input; blocked again through the fade-out, and the title keeps it
  // blocked until its own fade-in has ended.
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
    LevelChangerController::need_in(scene, c->object(), type, report);
}

}  // namespace vetrik
