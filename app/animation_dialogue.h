#pragma once
// One clip named on an object's animation player, authored in the scene. The dialogue player plays
// it while a sentence is typed; the one-shot scene animations also read OstavitActive.
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/data/asset.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class AnimationDialogue {
 public:
  engine::Animation* Anim() const { return _anim; }
  void Anim(engine::Animation* value) { _anim = value; }
  const std::string& NameClip() const { return _nameClip; }
  void NameClip(std::string value) { _nameClip = std::move(value); }
  bool OstavitActive() const { return _ostavitActive; }
  void OstavitActive(bool value) { _ostavitActive = value; }

  // The clip named NameClip on Anim; none when there is no player or no clip of that name.
  engine::AssetRef<engine::AnimationClip> GetClip() const;

  static void reflect(engine::TypeBuilder<AnimationDialogue>& t);

 private:
  engine::Animation* _anim = nullptr;
  std::string _nameClip;
  bool _ostavitActive = false;
};

}  // namespace vetrik
