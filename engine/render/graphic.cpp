/*
 * Binds the colour and sorting order to their field names.
 */
#include "engine/render/graphic.h"

namespace engine {

void Graphic::reflect(TypeBuilder<Graphic>& t) {
  t.field("_color", &Graphic::_color).field("_sortingOrder", &Graphic::_sortingOrder);
}

}  // namespace engine
