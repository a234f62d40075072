#pragma once
// A numbered place of the gas path (a UI rect): the number of the picture that belongs on it, and
// whether a tile sits on it.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class PutGazaPlaceController : public engine::Component {
 public:
  int Index() const { return _index; }
  void Index(int value) { _index = value; }
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<PutGazaPlaceController>& t);

 private:
  int _index = 0;
  bool _estVybran = false;
};

}  // namespace vetrik
