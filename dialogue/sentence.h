#pragma once
// One sentence of a dialogue: who says it and from which side, its text, the clips that play while
// it is typed and the actions invoked when it begins. A sentence without text is never shown. In a
// scene that lists its speakers (DialogueSpeakers), a sentence may name only its speaker and, in
// NameClip, the speaker's clip: its side and clips then follow from the list.
#include <string>
#include <vector>

#include "app/animation_dialogue.h"
#include "engine/data/persistent_call.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class Sentence {
 public:
  bool EstRight() const { return _estRight; }
  void EstRight(bool value) { _estRight = value; }
  const std::string& Name() const { return _name; }
  void Name(std::string value) { _name = std::move(value); }
  const std::string& Text() const { return _text; }
  void Text(std::string value) { _text = std::move(value); }
  const std::vector<AnimationDialogue>& Anim() const { return _anim; }
  void Anim(std::vector<AnimationDialogue> value) { _anim = std::move(value); }
  const std::vector<engine::PersistentCall>& Events() const { return _events; }
  void Events(std::vector<engine::PersistentCall> value) { _events = std::move(value); }
  const std::string& NameClip() const { return _nameClip; }
  void NameClip(std::string value) { _nameClip = std::move(value); }

  static void reflect(engine::TypeBuilder<Sentence>& t);

 private:
  bool _estRight = false;
  std::string _name;
  std::string _text;
  std::vector<AnimationDialogue> _anim;
  std::vector<engine::PersistentCall> _events;
  std::string _nameClip;
};

}  // namespace vetrik
