/*
 * Registers a rebus's picture and answer; the draw mark stays out.
 */
#include "games/choice/rebus.h"

namespace vetrik {

void Rebus::reflect(engine::TypeBuilder<Rebus>& t) {
  t.field("_sprite", &Rebus::_sprite);
  t.field("_text", &Rebus::_text);
}

}  // namespace vetrik
