/*
 * Places a sprite's rectangle around its pivot, carries the four corners through the world matrix
 * and adds them to the draw list as one quad.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/draw_list.h"

namespace engine {

Vec2 SpriteRenderer::bounds_size() const {
  if (!_sprite) return {};
  const Vec2 s = object().lossy_scale();
  const Vec2 size = _sprite->size();
  // Mirroring makes a scale negative; the size must stay positive.
  return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

std::array<Vec2, 4> SpriteRenderer::world_corners() const {
  const Vec2 size = _sprite ? _sprite->size() : Vec2{};
  const Vec2 pivot = _sprite ? _sprite->pivot() : Vec2{0.5f, 0.5f};
  // Puts the pivot at local (0, 0): a 100 x 40 sprite with pivot (0.5, 0) spans x -50..50 and y
  // 0..40.
  const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
  const float x1 = x0 + size.x, y1 = y0 + size.y;
  const Mat2x3 m = object().world_matrix();
  return {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
}

void SpriteRenderer::emit(DrawList& out, const DrawState& state) const {
  if (!_sprite) return;
  DrawItem& item = out.add(DrawKind::Quad, draw_key(*this), _color, state);
  item.sprite = _sprite;
  const auto corners = world_corners();
  for (int i = 0; i < 4; ++i) item.corners[i] = corners[static_cast<std::size_t>(i)];
}

void SpriteRenderer::reflect(TypeBuilder<SpriteRenderer>& t) {
  t.base<Graphic>().field("_sprite", &SpriteRenderer::_sprite);
}

}  // namespace engine
