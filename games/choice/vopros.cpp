/*
 * Registers a question's text and answers by name, leaving out _estVybran.
 */
#include "games/choice/vopros.h"

namespace vetrik {

void Vopros::reflect(engine::TypeBuilder<Vopros>& t) {
  t.field("_textVoprosa", &Vopros::_textVoprosa);
  t.field("_otvety", &Vopros::_otvety);
}

}  // namespace vetrik
