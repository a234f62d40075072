/*
 * Reflects an atom's authored fields; the deal's work mark _estVybran is left out.
 */
#include "games/lines/atom.h"

namespace vetrik {

void Atom::reflect(engine::TypeBuilder<Atom>& t) {
  t.field("_image", &Atom::_image);
  t.field("_estPrav", &Atom::_estPrav, false);
  t.field("_estOsnovnoy", &Atom::_estOsnovnoy, false);
  t.field("_text", &Atom::_text);
}

}  // namespace vetrik
