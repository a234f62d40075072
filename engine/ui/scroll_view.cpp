/*
 * Keeps a content object within the bounds of its viewport while drags and normalized positions
 * move it. Both kinds of movement become deltas in the viewport's space that pass through
 * move_content(), and clamp_content() corrects the result. begin_drag() only records the press;
 * update() then follows the pointer, clamps and reads the position back, in that order, so the
 * stored value describes where the content ended up.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/render/rect_mask.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Offsets smaller than this are float noise, not content out of bounds.
constexpr float kSlack = 1e-3f;

// How far the range [lo, lo + size] must move to obey the bounds of [vlo, vlo + vsize]. A larger
// range must cover the viewport's; a smaller one sticks to the upper end (`stick_high`) or else
// stays inside the viewport where it was placed.
float axis_correction(float lo, float size, float vlo, float vsize, bool stick_high) {
  const float hi = lo + size, vhi = vlo + vsize;
  if (size <= vsize) {
    // In a viewport of 0..100, a range of 20..70 moves by 30 to end at 100.
    if (stick_high) return vhi - hi;
    if (lo < vlo) return vlo - lo;
    if (hi > vhi) return vhi - hi;
    return 0.0f;
  }
  // In a viewport of 0..100, a range of 10..310 moves by -10 and one of -250..50 by 50.
  if (lo > vlo) return vlo - lo;
  if (hi < vhi) return vhi - hi;
  return 0.0f;
}

}  // namespace

void ScrollView::reflect(TypeBuilder<ScrollView>& t) {
  t.field("_content", &ScrollView::_content)
      .field("_viewport", &ScrollView::_viewport)
      .field("_vertical", &ScrollView::_vertical, true)
      .field("_horizontal", &ScrollView::_horizontal, false)
      .field("_verticalNormalizedPosition", &ScrollView::_verticalNormalizedPosition, 1.0f);
}

Rect ScrollView::content_bounds() const {
  const SceneObject& c = *_content;
  return transformed_bounds(viewport().world_matrix().inverse() * c.world_matrix(), c.local_rect());
}

void ScrollView::move_content(Vec2 viewport_delta) {
  // The delta goes through world space because local_position() is relative to the content's
  // parent, whose scale or rotation may differ from the viewport's.
  const Vec2 world_delta = viewport().world_matrix().apply_vector(viewport_delta);
  const SceneObject* parent = _content->parent();
  const Vec2 local_delta = parent ? parent->world_matrix().inverse().apply_vector(world_delta) : world_delta;
  _content->set_local_position(_content->local_position() + local_delta);
}

void ScrollView::clamp_content() {
  if (!_content) return;
  const Rect c = content_bounds();
  const Rect v = viewport().local_rect();
  // y grows upward, so sticking to the upper end on y means sticking to the top.
  Vec2 d{axis_correction(c.x, c.w, v.x, v.w, false), axis_correction(c.y, c.h, v.y, v.h, true)};
  if (std::abs(d.x) < kSlack) d.x = 0;
  if (std::abs(d.y) < kSlack) d.y = 0;
  if (d.x != 0 || d.y != 0) move_content(d);
}

float ScrollView::vertical_normalized_position() const {
  if (!_content) return _verticalNormalizedPosition;
  const Rect c = content_bounds();
  const Rect v = viewport().local_rect();
  const float range = c.h - v.h;
  // Also keeps a zero range out of the division below.
  if (range <= kSlack) return 1.0f;
  // 0 when the content's top is `range` above the viewport's top, 1 when the tops meet.
  return std::clamp(1.0f - ((c.y + c.h) - (v.y + v.h)) / range, 0.0f, 1.0f);
}

void ScrollView::set_vertical_normalized_position(float position) {
  _verticalNormalizedPosition = std::clamp(position, 0.0f, 1.0f);
  if (!_content) return;
  const Rect c = content_bounds();
  const Rect v = viewport().local_rect();
  const float range = c.h - v.h;
  if (range > kSlack) {
    // With a viewport of 0..100, content 300 high and a position of 0.25, range is 200 and the top
    // goes to 100 + 0.75 * 200 = 250.
    const float top = (v.y + v.h) + (1.0f - _verticalNormalizedPosition) * range;
    move_content({0, top - (c.y + c.h)});
  }
  // Content that fits skipped the move above and gets its place here.
  clamp_content();
}

void ScrollView::begin_drag(Vec2 world) {
  dragging_ = true;
  moving_ = false;
  press_world_ = world;
  last_world_ = world;
}

void ScrollView::follow_pointer() {
  const Input* input = engine().find_service<Input>();
  UiSystem* ui = engine().find_service<UiSystem>();
  if (!input || !ui || !input->pointer_held()) {
    dragging_ = false;
    return;
  }
  const Vec2 world = ui->pointer_world();
  if (!moving_) {
    // last_world_ stays at the press point until the threshold is reached, so the first moving
    // step covers the whole distance since the press.
    if (distance(world, press_world_) < kDragThreshold) return;
    moving_ = true;
    ui->cancel_press();
  }
  const SceneObject& v = viewport();
  const Mat2x3 inv = v.world_matrix().inverse();
  Vec2 d = inv.apply_vector(world - last_world_);
  last_world_ = world;
  if (!_horizontal) d.x = 0;
  if (!_vertical) d.y = 0;
  if (d.x != 0 || d.y != 0) move_content(d);
}

void ScrollView::start() {
  SceneObject& v = viewport();
  if (!v.get_component<RectMask>()) v.add_component<RectMask>();
  set_vertical_normalized_position(_verticalNormalizedPosition);
}

void ScrollView::update() {
  if (!_content) return;
  if (dragging_) follow_pointer();
  clamp_content();
  _verticalNormalizedPosition = vertical_normalized_position();
}

}  // namespace engine
