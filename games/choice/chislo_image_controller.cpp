/*
 * Turns a tap or a key pick on one tile into a right or wrong answer for the game. update follows
 * the pointer through Tap, choose serves the key frame, and both end in judge, which compares the
 * tile's rank with the index shared by all tiles. The game deals the number and clears the found
 * mark.
 */
#include "games/choice/chislo_image_controller.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/box_collider.h"
#include "games/choice/chisla_game_controller.h"
#include "games/choice/chislo.h"

namespace vetrik {

namespace {

constexpr const char* kType = "ChisloImageController";

}  // namespace

void ChisloImageController::start() {
  // Shared by all tiles, so each of them has to start before the first tap counts.
  _targetIndex = 0;
  _chislaGameCtrl = GameController::InScene<ChislaGameController>(scene(), kGame);
}

// A press and its release may come in one frame: both count.
void ChisloImageController::update() {
  const auto* input = engine().find_service<engine::Input>();
  if (!_chislaGameCtrl || !input) return;
  // A press begun before input closed is forgotten, so its release cannot count later.
  if (!_chislaGameCtrl->InputFree()) {
    _tap.reset();
    _target = nullptr;
    return;
  }
  const Tap::Step step = _tap.read(*this, *input, object().get_component<engine::BoxCollider>(), !_estVybran && _chislo);
  if (step.pressed) {
    _chislaGameCtrl->PlaySound(0);
    _target = &object();
  }
  if (step.tapped) judge();
  if (!_tap.held()) _target = nullptr;
}

// Does not ask InputFree itself: UpdateGame does so before it calls.
void ChisloImageController::choose() {
  if (!_chislaGameCtrl || _estVybran || !_chislo) return;
  _chislaGameCtrl->PlaySound(0);
  judge();
}

// Needs a number on the tile. With 3 due, rank 3 is right and the index becomes 4; another rank
// leaves it unchanged.
void ChisloImageController::judge() {
  if (_chislo->Index() == _targetIndex) {
    _chislaGameCtrl->Vybor(true, *this);
    _estVybran = true;
    ++_targetIndex;
  } else {
    _chislaGameCtrl->Vybor(false, *this);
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
