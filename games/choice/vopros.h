#pragma once
// One quiz question, filled in the scene, with its answers. The quiz reorders the answers in place
// when it shuffles them, so a restart shuffles from the order the previous run left.
#include <string>
#include <vector>

#include "engine/data/type_registry.h"
#include "games/choice/otvet.h"

namespace vetrik {

class Vopros {
 public:
  const std::string& TextVoprosa() const { return _textVoprosa; }
  std::vector<Otvet>& Otvety() { return _otvety; }
  const std::vector<Otvet>& Otvety() const { return _otvety; }
  // The mark of the question draw: already drawn.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<Vopros>& t);

 private:
  std::string _textVoprosa;
  std::vector<Otvet> _otvety;
  bool _estVybran = false;
};

}  // namespace vetrik
