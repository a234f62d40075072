/*
 * Makes a speaker's name, player and side reachable through reflection.
 */
#include "dialogue/speaker.h"

namespace vetrik {

void Speaker::reflect(engine::TypeBuilder<Speaker>& t) {
  t.field("_name", &Speaker::_name).field("_anim", &Speaker::_anim).field("_estRight", &Speaker::_estRight);
}

}  // namespace vetrik
