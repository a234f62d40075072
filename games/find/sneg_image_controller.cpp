/*
 * Each frame a heap turns the pointer into taps for the game's Vybor, which answers by calling
 * settle or blow_away back on the same heap.
 */
#include "games/find/sneg_image_controller.h"

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "games/find/naiti_vetrika_game_controller.h"

namespace vetrik {

void SnegImageController::start() {
  _naitiVetrikaGameCtrl = GameController::InScene<NaitiVetrikaGameController>(scene(), NaitiVetrikaGameController::kName);
}

// A press and its release may come in one frame: both count.
void SnegImageController::update() {
  const auto* input = engine().find_service<engine::Input>();
  if (!input || !_naitiVetrikaGameCtrl) return;
  if (!_naitiVetrikaGameCtrl->InputFree()) {
    // Drops a half-made tap, so a press begun before input closed cannot pair with a release after
    // it reopens.
    _tap.reset();
    return;
  }
  if (_tap.read(*this, *input, object().get_component<engine::Collider>()).tapped) _naitiVetrikaGameCtrl->Vybor(*this);
}

void SnegImageController::play(const char* clip) {
  if (auto* animation = object().get_component<engine::Animation>()) animation->play(clip);
}

void SnegImageController::rise() {
  _snowGone = false;
  play(kClipStart);
}

void SnegImageController::blow_away() {
  // After a lost round ShowVetrik and then InitForEndGame both call this on Vetrik's heap; the
  // second call must not replay the clip.
  if (_snowGone) return;
  _snowGone = true;
  play(kClipEnd);
}

void SnegImageController::settle() {
  if (auto* animation = object().get_component<engine::Animation>()) {
    animation->stop(kClipIdle);
    // Sets the pose the wobble starts from, wherever in its swing the heap was stopped.
    animation->sample(kClipIdle, 0);
  }
}

void SnegImageController::reflect(engine::TypeBuilder<SnegImageController>& t) {
  t.field("_estPrav", &SnegImageController::_estPrav, false);
}

}  // namespace vetrik
