/*
 * Registers the sentence list under its field name, so scene data can fill it.
 */
#include "dialogue/dialogue.h"

namespace vetrik {

void Dialogue::reflect(engine::TypeBuilder<Dialogue>& t) { t.field("_sentences", &Dialogue::_sentences); }

}  // namespace vetrik
