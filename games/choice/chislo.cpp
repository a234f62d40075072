/*
 * Reflects a number's rank, 0 by default, and its picture; the draw mark is left out.
 */
#include "games/choice/chislo.h"

namespace vetrik {

void Chislo::reflect(engine::TypeBuilder<Chislo>& t) {
  t.field("_index", &Chislo::_index, 0);
  t.field("_sprite", &Chislo::_sprite);
}

}  // namespace vetrik
