/*
 * Registers a record's picture, caption and number by name; the deal's position and mark stay
 * unregistered.
 */
#include "games/placement/put_gaza_image.h"

namespace vetrik {

void PutGazaImage::reflect(engine::TypeBuilder<PutGazaImage>& t) {
  t.field("_image", &PutGazaImage::_image);
  t.field("_text", &PutGazaImage::_text);
  t.field("_index", &PutGazaImage::_index, 0);
}

}  // namespace vetrik
