#pragma once
// One piece of the picture puzzle, made by the game when it cuts the picture: its number, row by row
// from the bottom-left piece, and the centre of its place in the game panel's space.
#include <utility>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class Puzzle {
 public:
  // The piece's own region of the picture; the game draws it from the piece's image, not from here.
  const engine::AssetRef<engine::Sprite>& Image() const { return _image; }
  void Image(engine::AssetRef<engine::Sprite> value) { _image = std::move(value); }
  // 1 to N, row by row from the bottom-left piece.
  int Index() const { return _index; }
  void Index(int value) { _index = value; }
  // The centre of the piece's place, in the game panel's space.
  float xPos() const { return _xPos; }
  void xPos(float value) { _xPos = value; }
  float yPos() const { return _yPos; }
  void yPos(float value) { _yPos = value; }
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<Puzzle>& t);

 private:
  engine::AssetRef<engine::Sprite> _image;
  int _index = 0;
  float _xPos = 0;
  float _yPos = 0;
  bool _estVybran = false;
};

}  // namespace vetrik
