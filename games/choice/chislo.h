#pragma once
// One number of the numbers game, filled in the scene: its rank (the tiles are tapped in rising
// rank, from 0) and its picture.
#include <utility>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class Chislo {
 public:
  int Index() const { return _index; }
  void Index(int value) { _index = value; }
  const engine::AssetRef<engine::Sprite>& Sprite() const { return _sprite; }
  void Sprite(engine::AssetRef<engine::Sprite> value) { _sprite = std::move(value); }
  // The mark of the draw: already laid on a tile.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<Chislo>& t);

 private:
  int _index = 0;
  engine::AssetRef<engine::Sprite> _sprite;
  bool _estVybran = false;
};

}  // namespace vetrik
