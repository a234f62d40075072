#pragma once
// One pair of the memory game, filled in the scene with its front picture. The deal gives it its
// pair number and the common back picture, and puts it on two card images.
#include <utility>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class Card {
 public:
  // The pair number: two card images show the same pair exactly when their records share it.
  int Index() const { return _index; }
  void Index(int value) { _index = value; }
  const engine::AssetRef<engine::Sprite>& Sprite() const { return _sprite; }
  void Sprite(engine::AssetRef<engine::Sprite> value) { _sprite = std::move(value); }
  const engine::AssetRef<engine::Sprite>& BackSprite() const { return _backSprite; }
  void BackSprite(engine::AssetRef<engine::Sprite> value) { _backSprite = std::move(value); }
  // The work mark of the deal: already dealt.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<Card>& t);

 private:
  int _index = 0;
  engine::AssetRef<engine::Sprite> _sprite;
  engine::AssetRef<engine::Sprite> _backSprite;
  bool _estVybran = false;
};

}  // namespace vetrik
