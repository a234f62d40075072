#include "app/scene_contract.h"

#include "app/anim_controller.h"
#include "app/camera_crop.h"
#include "app/level_changer_controller.h"
#include "app/level_image_controller.h"
#include "app/logo_scene_controller.h"
#include "app/main_menu_controller.h"
#include "app/main_screen_controller.h"
#include "app/scroller.h"
#include "app/vybor_level_canvas_controller.h"
#include "dialogue/continue_button_dialogue.h"
#include "dialogue/cut_scene_controller.h"
#include "dialogue/dialogue_controller.h"
#include "dialogue/dialogue_panel_controller.h"
#include "dialogue/image_dialogue_controller.h"
#include "engine/anim/animation.h"
#include "games/choice/viktorina_controller.h"
#include "games/game_controller.h"
#include "level/end_game_panel_controller.h"
#include "level/level_canvas_controller.h"
#include "level/oshibki_controller.h"
#include "level/pravila_game_controller.h"
#include "level/vremia_controller.h"

namespace vetrik {

void ContractReport::problem(const engine::SceneObject* at, std::string_view type, std::string_view message) {
  std::string line = file_ + ":";
  if (at) line += " " + at->path();
  if (!type.empty()) line += " [" + std::string(type) + "]";
  line += ": ";
  line += message;
  problems_.push_back(std::move(line));
}

engine::SceneObject* ContractReport::need_child(engine::SceneObject& parent, std::string_view type,
                                                std::string_view child) {
  engine::SceneObject* c = parent.find_child(child);
  if (!c) problem(&parent, type, "needs a child \"" + std::string(child) + "\"");
  return c;
}

engine::SceneObject* ContractReport::need_object(engine::Scene& scene, const engine::SceneObject* asker,
                                                 std::string_view type, std::string_view name) {
  engine::SceneObject* o = scene.find_any(name);
  if (!o) problem(asker, type, "needs an object \"" + std::string(name) + "\" in the scene");
  return o;
}

bool ContractReport::need_clip(engine::SceneObject& o, std::string_view type, std::string_view clip) {
  auto* anim = o.get_component<engine::Animation>();
  if (!anim) {
    problem(&o, type, "needs an Animation with the clip \"" + std::string(clip) + "\" on " + o.path());
    return false;
  }
  if (!anim->get_clip(clip)) {
    problem(&o, type, "the Animation of " + o.path() + " has no clip \"" + std::string(clip) + "\"");
    return false;
  }
  return true;
}

void check_scene_contract(engine::Scene& scene, ContractReport& report) {
  LevelChangerController::check_contract(scene, report);
  LogoSceneController::check_contract(scene, report);
  MainScreenController::check_contract(scene, report);
  MainMenuController::check_contract(scene, report);
  VyborLevelCanvasController::check_contract(scene, report);
  LevelImageController::check_contract(scene, report);
  EndGamePanelController::check_contract(scene, report);
  CameraCrop::check_contract(scene, report);
  Scroller::check_contract(scene, report);
  AnimController::check_contract(scene, report);
  LevelCanvasController::check_contract(scene, report);
  OshibkiController::check_contract(scene, report);
  PravilaGameController::check_contract(scene, report);
  VremiaController::check_contract(scene, report);
  GameController::check_contract(scene, report);
  DialogueController::check_contract(scene, report);
  DialoguePanelController::check_contract(scene, report);
  CutSceneController::check_contract(scene, report);
  ContinueButtonDialogue::check_contract(scene, report);
  ImageDialogueController::check_contract(scene, report);
  ViktorinaController::check_contract(scene, report);
}

}  // namespace vetrik
