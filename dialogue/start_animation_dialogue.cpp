/*
 * Describes the stage object's clip player, immediate-start flag and position to the type registry
 * by field name.
 */
#include "dialogue/start_animation_dialogue.h"

namespace vetrik {

void StartAnimationDialogue::reflect(engine::TypeBuilder<StartAnimationDialogue>& t) {
  t.field("_anim", &StartAnimationDialogue::_anim)
      .field("_srazuStart", &StartAnimationDialogue::_srazuStart)
      .field("_position", &StartAnimationDialogue::_position);
}

}  // namespace vetrik
