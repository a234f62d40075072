/*
 * Recognises a tap on a tile and judges it. A press records the tile as its own target; a release
 * over the same tile compares the number's rank with _targetIndex, reports to the game through
 * Vybor and, if right, advances that counter, which all tiles share. The game sets the number and
 * clears the marks at each new layout.
 */
#include "games/choice/chislo_image_controller.h"

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/scene_contract.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/choice/chisla_game_controller.h"
#include "games/choice/chislo.h"

namespace vetrik {

namespace {

constexpr const char* kType = "ChisloImageController";

}  // namespace

void ChisloImageController::start() {
  _targetIndex = 0;
  // Without the game object _chislaGameCtrl stays null and update does nothing.
  if (engine::SceneObject* game = ApplicationController::GetGameObjectInScene(scene(), kGame))
    _chislaGameCtrl = game->get_component<ChislaGameController>();
}

bool ChisloImageController::under_pointer(engine::Vec2 screen, const engine::SceneObject& o) const {
  const auto* own = o.get_component<engine::BoxCollider>();
  const engine::Vec2 world = engine::Camera::main_screen_to_world(scene(), screen);
  // The tile counts only if its own collider is the one found at the point, so another collider
  // found there blocks the tap.
  return own && engine::collider_under_point(scene(), world) == own;
}

void ChisloImageController::update() {
  if (!_chislaGameCtrl || _chislaGameCtrl->DoNot() || ApplicationController::DoNot()) return;
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  if (input->pointer_down()) {
    if (!_estVybran && _chislo && under_pointer(input->pointer_position(), object())) {
      if (AudioController* audio = _chislaGameCtrl->AudioCtrl()) audio->PlaySound(0);
      _target = &object();
    }
  } else if (input->pointer_up() && _target) {
    if (_target == &object() && !_estVybran && under_pointer(input->pointer_position(), *_target)) {
      // _chislo is set here: update takes a target only on a tile with a number, and SetInterface
      // clears number and target together.
      if (_chislo->Index() == _targetIndex) {
        _chislaGameCtrl->Vybor(true, *this);
        _estVybran = true;
        ++_targetIndex;
      } else {
        _chislaGameCtrl->Vybor(false, *this);
      }
    }
    // Cleared also by a release off the tile, so a later release needs a new press.
    _target = nullptr;
  }
}

void ChisloImageController::reflect(engine::TypeBuilder<ChisloImageController>&) {}

void ChisloImageController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (ChisloImageController* tile : scene.components_of<ChisloImageController>(true)) {
    engine::SceneObject& o = tile->object();
    if (!o.compare_tag(ChislaGameController::kTag))
      report.problem(&o, kType, std::string("is not tagged \"") + ChislaGameController::kTag + "\": the game never deals to it");
    if (auto* game = report.need_object(scene, &o, kType, kGame))
      report.need_component<ChislaGameController>(*game, kType, "ChislaGameController");
  }
}

}  // namespace vetrik
