#pragma once
// One answer of a quiz question, filled in the scene. An empty text marks a slot that cannot be
// chosen; any number of a question's answers may be right.
#include <string>

#include "engine/data/type_registry.h"

namespace vetrik {

class Otvet {
 public:
  const std::string& Text() const { return _text; }
  bool EstTrue() const { return _estTrue; }
  // The work mark of the answer shuffle.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<Otvet>& t);

 private:
  std::string _text;
  bool _estTrue = false;
  bool _estVybran = false;
};

}  // namespace vetrik
