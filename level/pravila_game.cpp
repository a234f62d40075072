/*
 * Exposes the description and the screenshots to scene data under their member names.
 */
#include "level/pravila_game.h"

namespace vetrik {

void PravilaGame::reflect(engine::TypeBuilder<PravilaGame>& t) {
  t.field("_opisaniePravil", &PravilaGame::_opisaniePravil).field("_screens", &PravilaGame::_screens);
}

}  // namespace vetrik
