#pragma once
// The pair marker of a line-drawing game's object: which pair the object belongs to (0 = none), and
// whether it has been linked.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class Index : public engine::Component {
 public:
  int Ind() const { return _ind; }
  void Ind(int value) { _ind = value; }
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<Index>& t);

 private:
  int _ind = 0;
  bool _estVybran = false;
};

}  // namespace vetrik
