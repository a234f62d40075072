#pragma once
// One rebus, filled in the scene: its picture and its answer, which the player types.
#include <string>
#include <utility>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class Rebus {
 public:
  const engine::AssetRef<engine::Sprite>& Sprite() const { return _sprite; }
  void Sprite(engine::AssetRef<engine::Sprite> value) { _sprite = std::move(value); }
  const std::string& Text() const { return _text; }
  void Text(std::string value) { _text = std::move(value); }
  // The mark of the draw: already drawn into the order.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<Rebus>& t);

 private:
  engine::AssetRef<engine::Sprite> _sprite;
  std::string _text;
  bool _estVybran = false;
};

}  // namespace vetrik
