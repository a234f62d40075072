/*
 * Resolves a clip by name at each call, caching nothing, and registers the fields for reflection.
 */
#include "app/animation_dialogue.h"

namespace vetrik {

engine::AssetRef<engine::AnimationClip> AnimationDialogue::GetClip() const {
  // The player is null until set, and the lookup below would dereference it.
  if (!_anim) return nullptr;
  return _anim->get_clip(_nameClip);
}

void AnimationDialogue::reflect(engine::TypeBuilder<AnimationDialogue>& t) {
  t.field("_anim", &AnimationDialogue::_anim)
      .field("_nameClip", &AnimationDialogue::_nameClip)
      .field("_ostavitActive", &AnimationDialogue::_ostavitActive);
}

}  // namespace vetrik
