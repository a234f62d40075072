/*
 * Passes a tap on an answer button to the game above it, looked up afresh at each tap.
 */
#include "games/choice/gazoprovod_button_controller.h"

#include "engine/core/scene_object.h"
#include "games/choice/gazoprovod_game_controller.h"

namespace vetrik {

// The search starts at the parent, so a game on the button's own object is not found.
GazoprovodGameController* GazoprovodButtonController::Game() const {
  for (engine::SceneObject* o = object().parent(); o; o = o->parent())
    if (auto* game = o->get_component<GazoprovodGameController>()) return game;
  return nullptr;
}

void GazoprovodButtonController::Vybor() {
  if (GazoprovodGameController* game = Game()) game->Vybor(*this);
}

void GazoprovodButtonController::reflect(engine::TypeBuilder<GazoprovodButtonController>& t) {
  t.field("_index", &GazoprovodButtonController::_index, 0);
  t.op("Vybor", &GazoprovodButtonController::Vybor);
}

}  // namespace vetrik
