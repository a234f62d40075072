/*
 * Binds a picture's sprite and answer number; the draw mark stays unbound.
 */
#include "games/choice/gazoprovod.h"

namespace vetrik {

void Gazoprovod::reflect(engine::TypeBuilder<Gazoprovod>& t) {
  t.field("_sprite", &Gazoprovod::_sprite);
  t.field("_pravIndex", &Gazoprovod::_pravIndex, 0);
}

}  // namespace vetrik
