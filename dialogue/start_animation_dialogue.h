#pragma once
// An object a dialogue panel brings on stage while its dialogue runs: shown (and moved, unless its
// position is all zero) when the dialogue is initialised, with "StartAnim" at once if SrazuStart, and
// sent off with its "EndAnim" when the dialogue ends.
#include "dialogue/vec3.h"
#include "engine/anim/animation.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class StartAnimationDialogue {
 public:
  engine::Animation* Anim() const { return _anim; }
  void Anim(engine::Animation* value) { _anim = value; }
  bool SrazuStart() const { return _srazuStart; }
  void SrazuStart(bool value) { _srazuStart = value; }
  const Vec3& Position() const { return _position; }
  void Position(Vec3 value) { _position = value; }

  static void reflect(engine::TypeBuilder<StartAnimationDialogue>& t);

 private:
  engine::Animation* _anim = nullptr;
  bool _srazuStart = false;
  Vec3 _position;
};

}  // namespace vetrik
