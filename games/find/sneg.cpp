/*
 * Reflects only the two authored flags; _estVybran and _persona stay runtime state.
 */
#include "games/find/sneg.h"

namespace vetrik {

void Sneg::reflect(engine::TypeBuilder<Sneg>& t) {
  t.field("_estPrav", &Sneg::_estPrav, false);
  t.field("_estPersona", &Sneg::_estPersona, false);
}

}  // namespace vetrik
