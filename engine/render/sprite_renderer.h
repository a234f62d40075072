#pragma once
// Draws a picture in the world: the sprite's rect, placed so that its pivot sits at the object's
// origin, through the object's world matrix (a negative scale mirrors it, rotation turns it). One
// texture pixel is one world unit at scale 1. Without a sprite it draws nothing.
#include <array>
#include <utility>

#include "engine/render/graphic.h"

namespace engine {

class SpriteRenderer : public Graphic {
 public:
  AssetRef<Sprite> sprite() const { return _sprite; }
  void set_sprite(AssetRef<Sprite> s) { _sprite = std::move(s); }
  AssetRef<Sprite> picture() const override { return _sprite; }
  void set_picture(AssetRef<Sprite> s) override { _sprite = std::move(s); }

  // The sprite's size times the absolute lossy scale, in world units ({0, 0} without a sprite).
  Vec2 bounds_size() const;
  // The picture's bottom-left, bottom-right, top-right and top-left corners in the world.
  std::array<Vec2, 4> world_corners() const;

  void emit(DrawList& out, const DrawState& state) const override;

  static void reflect(TypeBuilder<SpriteRenderer>& t);

 private:
  AssetRef<Sprite> _sprite;
};

}  // namespace engine
