/*
 * Exposes only the front picture to reflection; the deal sets the rest.
 */
#include "games/pairs/card.h"

namespace vetrik {

void Card::reflect(engine::TypeBuilder<Card>& t) { t.field("_sprite", &Card::_sprite); }

}  // namespace vetrik
