/*
 * Ties the picture and number to scene data; the deal sets the rest.
 */
#include "games/placement/str_gaz_image.h"

namespace vetrik {

void StrGazImage::reflect(engine::TypeBuilder<StrGazImage>& t) {
  t.field("_image", &StrGazImage::_image);
  t.field("_index", &StrGazImage::_index, 0);
}

}  // namespace vetrik
