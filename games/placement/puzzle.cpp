/*
 * Registers all five data members of a piece for reflection, under their own names, _estVybran
 * included.
 */
#include "games/placement/puzzle.h"

namespace vetrik {

void Puzzle::reflect(engine::TypeBuilder<Puzzle>& t) {
  t.field("_image", &Puzzle::_image)
      .field("_index", &Puzzle::_index)
      .field("_xPos", &Puzzle::_xPos)
      .field("_yPos", &Puzzle::_yPos)
      .field("_estVybran", &Puzzle::_estVybran);
}

}  // namespace vetrik
