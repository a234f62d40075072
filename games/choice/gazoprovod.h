#pragma once
// One picture of the pipeline choice, filled in the scene: the picture and the number (from 0) of
// the one answer button that belongs to it.
#include <utility>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class Gazoprovod {
 public:
  const engine::AssetRef<engine::Sprite>& Sprite() const { return _sprite; }
  void Sprite(engine::AssetRef<engine::Sprite> value) { _sprite = std::move(value); }
  int PravIndex() const { return _pravIndex; }
  void PravIndex(int value) { _pravIndex = value; }
  // The mark of the draw: already taken into the order.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<Gazoprovod>& t);

 private:
  engine::AssetRef<engine::Sprite> _sprite;
  int _pravIndex = 0;
  bool _estVybran = false;
};

}  // namespace vetrik
