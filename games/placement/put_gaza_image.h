#pragma once
// One picture of the gas path, filled in the scene: the picture, its caption (for a child who cannot
// read every caption, the picture says it too) and the number of the place where it belongs. The
// deal notes where that place stands and marks the records it has given to tiles.
#include <string>
#include <utility>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class PutGazaImage {
 public:
  const engine::AssetRef<engine::Sprite>& Image() const { return _image; }
  void Image(engine::AssetRef<engine::Sprite> value) { _image = std::move(value); }
  const std::string& Text() const { return _text; }
  void Text(std::string value) { _text = std::move(value); }
  int Index() const { return _index; }
  void Index(int value) { _index = value; }
  // Where its place stands, in the game panel's own space (so that the panel's opening, which
  // grows it, moves nothing): taken at the deal.
  float xPos() const { return _xPos; }
  void xPos(float value) { _xPos = value; }
  float yPos() const { return _yPos; }
  void yPos(float value) { _yPos = value; }
  // The work mark of the deal: given to a tile.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<PutGazaImage>& t);

 private:
  engine::AssetRef<engine::Sprite> _image;
  std::string _text;
  int _index = 0;
  float _xPos = 0;
  float _yPos = 0;
  bool _estVybran = false;
};

}  // namespace vetrik
