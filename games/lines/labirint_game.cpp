/*
 * Registers a maze's picture and its exit as fields, with no defaults passed.
 */
#include "games/lines/labirint_game.h"

namespace vetrik {

void LabirintGame::reflect(engine::TypeBuilder<LabirintGame>& t) {
  t.field("_imageLabirint", &LabirintGame::_imageLabirint);
  t.field("_endPlace", &LabirintGame::_endPlace);
}

}  // namespace vetrik
