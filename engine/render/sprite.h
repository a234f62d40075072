#pragma once
// A picture: a region of a texture (an SVG or PNG file under content/) with a pivot. One texture pixel
// is one world unit: an SVG's width and height are its size in the game.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/data/asset.h"

namespace engine {

class Sprite : public Asset {
 public:
  static constexpr const char* asset_kind = "picture";

  Sprite() = default;
  Sprite(std::string texture, int texture_width, int texture_height)
      : texture_(std::move(texture)), texture_width_(texture_width), texture_height_(texture_height),
        region_{0, 0, static_cast<float>(texture_width), static_cast<float>(texture_height)} {}

  // A new picture cut from a region of this one's texture (texture pixels, origin top left), with a
  // pivot in 0..1 of the region from its bottom-left corner, y up like the world (0.5, 0.5 is its centre).
  std::shared_ptr<Sprite> cut(Rect region, Vec2 pivot = {0.5f, 0.5f}) const {
    auto s = std::make_shared<Sprite>(texture_, texture_width_, texture_height_);
    s->region_ = region;
    s->pivot_ = pivot;
    s->one_colour_ = one_colour_;
    return s;
  }

  // The content path of the texture file.
  const std::string& texture() const { return texture_; }
  int texture_width() const { return texture_width_; }
  int texture_height() const { return texture_height_; }
  const Rect& region() const { return region_; }
  Vec2 pivot() const { return pivot_; }
  // Whether the loader found every pixel of the texture to be one colour, which drawing may then
  // fill rather than rasterize.
  bool one_colour() const { return one_colour_; }
  void one_colour(bool v) { one_colour_ = v; }
  // Size in world units.
  Vec2 size() const { return {region_.w, region_.h}; }

 private:
  std::string texture_;
  int texture_width_ = 0;
  int texture_height_ = 0;
  Rect region_;
  Vec2 pivot_{0.5f, 0.5f};
  bool one_colour_ = false;
};

}  // namespace engine
