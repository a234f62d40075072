#pragma once
// One kind of atom of the gas-molecule game, authored in the scene: its picture, whether it belongs
// in the molecule and whether it is the central atom that every other atom links to. The text is
// the element's letter, drawn over the picture by the atom's label.
#include <string>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class Atom {
 public:
  const engine::AssetRef<engine::Sprite>& Image() const { return _image; }
  bool EstPrav() const { return _estPrav; }
  bool EstOsnovnoy() const { return _estOsnovnoy; }
  const std::string& Text() const { return _text; }
  // The work mark of the deal: the record has been placed.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<Atom>& t);

 private:
  engine::AssetRef<engine::Sprite> _image;
  bool _estPrav = false;
  bool _estOsnovnoy = false;
  std::string _text;
  bool _estVybran = false;
};

}  // namespace vetrik
