/*
 * Turns pointer input into taps on a heap: update remembers a press that lands on the heap's own
 * collider, and a release over that same collider passes the heap to the game's Vybor. The game is
 * looked up in start; if it was not found, taps are dropped.
 */
#include "games/find/sneg_image_controller.h"

#include "app/application_controller.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/find/naiti_vetrika_game_controller.h"

namespace vetrik {

void SnegImageController::start() {
  if (engine::SceneObject* game = ApplicationController::GetGameObjectInScene(scene(), NaitiVetrikaGameController::kName))
    _naitiVetrikaGameCtrl = game->get_component<NaitiVetrikaGameController>();
}

// A press and its release may come in one frame: both count.
void SnegImageController::update() {
  if (ApplicationController::DoNot()) return;
  const auto* input = engine().find_service<engine::Input>();
  const auto* own = object().get_component<engine::Collider>();
  if (!input || !own) return;
  if (input->pointer_down() && collider_under_pointer() == own) _targetCollider = own;
  if (input->pointer_up()) {
    // Pressing here and sliding off, or pressing elsewhere and releasing here, is no tap.
    if (_targetCollider == own && collider_under_pointer() == own && _naitiVetrikaGameCtrl)
      _naitiVetrikaGameCtrl->Vybor(*this);
    // Cleared on every release handled here, so an old press cannot pair with a later release.
    _targetCollider = nullptr;
  }
}

void SnegImageController::play(const char* clip) {
  if (auto* animation = object().get_component<engine::Animation>()) animation->play(clip);
}

void SnegImageController::settle() {
  if (auto* animation = object().get_component<engine::Animation>()) {
    animation->stop(kClipIdle);
    // Sampling at time 0 restores the wobble's first pose, wherever the stop caught it.
    animation->sample(kClipIdle, 0);
  }
}

// Needs the Input service, which update checks before calling.
const engine::Collider* SnegImageController::collider_under_pointer() const {
  const auto* input = engine().find_service<engine::Input>();
  const engine::Vec2 world = engine::Camera::main_screen_to_world(scene(), input->pointer_position());
  return engine::collider_under_point(scene(), world);
}

void SnegImageController::reflect(engine::TypeBuilder<SnegImageController>& t) {
  t.field("_estPrav", &SnegImageController::_estPrav, false);
}

}  // namespace vetrik
