/*
 * Registers the pair number and the linked flag, defaulting to 0 and false.
 */
#include "games/lines/index.h"

namespace vetrik {

void Index::reflect(engine::TypeBuilder<Index>& t) {
  t.field("_ind", &Index::_ind, 0);
  t.field("_estVybran", &Index::_estVybran, false);
}

}  // namespace vetrik
