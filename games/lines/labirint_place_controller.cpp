/*
 * Registers a point's ways out and its gas mark, which is false unless the scene sets it.
 */
#include "games/lines/labirint_place_controller.h"

namespace vetrik {

void LabirintPlaceController::reflect(engine::TypeBuilder<LabirintPlaceController>& t) {
  t.field("_puti", &LabirintPlaceController::_puti);
  t.field("_estGaz", &LabirintPlaceController::_estGaz, false);
}

}  // namespace vetrik
