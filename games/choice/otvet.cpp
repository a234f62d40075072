/*
 * Reflects an answer's text and whether it is right, wrong by default; the shuffle mark is left
 * out.
 */
#include "games/choice/otvet.h"

namespace vetrik {

void Otvet::reflect(engine::TypeBuilder<Otvet>& t) {
  t.field("_text", &Otvet::_text);
  t.field("_estTrue", &Otvet::_estTrue, false);
}

}  // namespace vetrik
