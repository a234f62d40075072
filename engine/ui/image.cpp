/*
 * Fits an image's sprite into its object's rect in local space, then emits one quad whose corners
 * are that fitted rect carried through the world matrix, so rotation and scale come after the
 * fitting.
 */
#include "engine/ui/image.h"

#include "engine/core/scene_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"

namespace engine {

void Image::reflect(TypeBuilder<Image>& t) {
  t.base<Graphic>()
      .field("_sprite", &Image::_sprite)
      .field("_preserveAspect", &Image::_preserveAspect, false)
      .field("_raycastTarget", &Image::_raycastTarget, true);
}

Rect Image::drawn_rect() const {
  const SceneObject& o = object();
  Rect r = o.local_rect();
  if (!_preserveAspect || !_sprite) return r;
  const Vec2 size = _sprite->size();
  // Keeps zero or negative sizes out of the divisions below.
  if (size.x <= 0 || size.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float picture_aspect = size.x / size.y;
  const Vec2 pivot = o.pivot();
  // A 200x100 picture in a 100x100 rect: 2 > 1, so h is 50 and a pivot.y of 0.5 raises r.y by 25.
  if (picture_aspect > r.w / r.h) {
    const float h = r.w / picture_aspect;
    r.y += (r.h - h) * pivot.y;
    r.h = h;
  } else {
    const float w = r.h * picture_aspect;
    r.x += (r.w - w) * pivot.x;
    r.w = w;
  }
  return r;
}

void Image::emit(DrawList& out, const DrawState& state) const {
  if (!is_active_and_enabled()) return;
  const SceneObject& o = object();
  const Rect r = drawn_rect();
  const Mat2x3 m = o.world_matrix();
  DrawItem& item = out.add(DrawKind::Quad, draw_key(*this), _color, state);
  item.sprite = _sprite;
  item.corners[0] = m.apply({r.x, r.y});
  item.corners[1] = m.apply({r.x + r.w, r.y});
  item.corners[2] = m.apply({r.x + r.w, r.y + r.h});
  item.corners[3] = m.apply({r.x, r.y + r.h});
}

}  // namespace engine
