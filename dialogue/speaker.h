#pragma once
// One speaker of a scene's dialogues, as its speaker list names it: the name its sentences give (the
// one shown on the name plate), the animation player of its object on the stage, and its side.
#include <string>

#include "engine/anim/animation.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class Speaker {
 public:
  const std::string& Name() const { return _name; }
  void Name(std::string value) { _name = std::move(value); }
  engine::Animation* Anim() const { return _anim; }
  void Anim(engine::Animation* value) { _anim = value; }
  bool EstRight() const { return _estRight; }
  void EstRight(bool value) { _estRight = value; }

  static void reflect(engine::TypeBuilder<Speaker>& t);

 private:
  std::string _name;
  engine::Animation* _anim = nullptr;
  bool _estRight = false;
};

}  // namespace vetrik
