#pragma once
// One mineral resource of the minerals game, authored in the scene: its name, shown on a caption,
// and its picture, shown on a picture slot.
#include <string>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class PolezIskop {
 public:
  const std::string& Text() const { return _text; }
  void Text(const std::string& value) { _text = value; }
  const engine::AssetRef<engine::Sprite>& Image() const { return _image; }
  void Image(const engine::AssetRef<engine::Sprite>& value) { _image = value; }
  // The work mark of the deal: the record has been placed.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<PolezIskop>& t);

 private:
  std::string _text;
  engine::AssetRef<engine::Sprite> _image;
  bool _estVybran = false;
};

}  // namespace vetrik
