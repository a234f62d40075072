/*
 * Ties each private field of a sentence to a string key, under which reflection reaches it without
 * the setters.
 */
#include "dialogue/sentence.h"

namespace vetrik {

void Sentence::reflect(engine::TypeBuilder<Sentence>& t) {
  t.field("_estRight", &Sentence::_estRight)
      .field("_name", &Sentence::_name)
      .field("_text", &Sentence::_text)
      .field("_anim", &Sentence::_anim)
      .field("_events", &Sentence::_events)
      .field("_nameClip", &Sentence::_nameClip);
}

}  // namespace vetrik
