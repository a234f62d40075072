/*
 * Registers the neighbouring point and the direction, whose default 0 is none of the four.
 */
#include "games/lines/labirint_place.h"

namespace vetrik {

void LabirintPlace::reflect(engine::TypeBuilder<LabirintPlace>& t) {
  t.field("_placeObject", &LabirintPlace::_placeObject);
  t.field("_napravlenie", &LabirintPlace::_napravlenie, 0);
}

}  // namespace vetrik
