/*
 * Registers a mineral's name and picture, leaving out the deal's mark.
 */
#include "games/lines/polez_iskop.h"

namespace vetrik {

void PolezIskop::reflect(engine::TypeBuilder<PolezIskop>& t) {
  t.field("_text", &PolezIskop::_text);
  t.field("_image", &PolezIskop::_image);
}

}  // namespace vetrik
