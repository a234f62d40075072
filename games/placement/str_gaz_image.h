#pragma once
// One tile picture of the pipeline builder, filled in the scene: a piece of the pipeline and the
// number of the place where it belongs. The deal notes where that place stands and marks the records
// it has drawn.
#include <utility>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class StrGazImage {
 public:
  const engine::AssetRef<engine::Sprite>& Image() const { return _image; }
  void Image(engine::AssetRef<engine::Sprite> value) { _image = std::move(value); }
  int Index() const { return _index; }
  void Index(int value) { _index = value; }
  // Where its place stands, in the game panel's own space (the panel grows as it opens, after the
  // deal): taken at the deal.
  float xPos() const { return _xPos; }
  void xPos(float value) { _xPos = value; }
  float yPos() const { return _yPos; }
  void yPos(float value) { _yPos = value; }
  // The work mark of the deal: drawn, and not yet given to its tile.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<StrGazImage>& t);

 private:
  engine::AssetRef<engine::Sprite> _image;
  int _index = 0;
  float _xPos = 0;
  float _yPos = 0;
  bool _estVybran = false;
};

}  // namespace vetrik
