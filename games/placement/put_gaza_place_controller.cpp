/*
 * Registers only _index for reflection; _estVybran is left out and starts false.
 */
#include "games/placement/put_gaza_place_controller.h"

namespace vetrik {

void PutGazaPlaceController::reflect(engine::TypeBuilder<PutGazaPlaceController>& t) {
  t.field("_index", &PutGazaPlaceController::_index, 0);
}

}  // namespace vetrik
