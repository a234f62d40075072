/*
 * Registers a puzzle's letters and words by name, leaving out _estVybran.
 */
#include "games/lines/poisk_slova_game.h"

namespace vetrik {

void PoiskSlovaGame::reflect(engine::TypeBuilder<PoiskSlovaGame>& t) {
  t.field("_bukvy", &PoiskSlovaGame::_bukvy);
  t.field("_slova", &PoiskSlovaGame::_slova);
}

}  // namespace vetrik
