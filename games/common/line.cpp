/*
 * Builds two-point link lines, keeps their ends on the objects they link and collapses them when a
 * game is over. Create makes the object with its renderer, and update places the ends each frame.
 * The speed and the shrinking flag are static, so one ShrinkAll call makes update run Shrink on
 * every line.
 */
#include "games/common/line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"

namespace vetrik {

namespace {

// Nearest integer, halves to the even one.
bool close_on_grid(engine::Vec2 a, engine::Vec2 b) {
  return std::fabs(std::rint(a.x) - std::rint(b.x)) <= 1 && std::fabs(std::rint(a.y) - std::rint(b.y)) <= 1;
}

}  // namespace

engine::LineRenderer& Line::Create(engine::SceneObject& parent, const std::string& name, const std::string& tag,
                                   engine::Color color, int sorting_order) {
  engine::SceneObject& o = parent.scene().create_object(name, &parent);
  o.set_tag(tag);
  auto& line = o.add_component<engine::LineRenderer>();
  line.set_position_count(2);
  line.set_start_width(kWidth);
  line.set_end_width(kWidth);
  line.set_start_color(color);
  line.set_end_color(color);
  line.set_num_cap_vertices(kCapVertices);
  line.set_sorting_order(sorting_order);
  line.set_use_world_space(true);
  o.add_component<Line>();
  return line;
}

void Line::Paint(engine::LineRenderer& line, engine::Color color) {
  line.set_start_color(color);
  line.set_end_color(color);
}

void Line::ShrinkAll(float delta_time, float factor) {
  // The step is fixed from this one frame's time and reused by later frames: 0.02 s * 17.77 gives
  // about 0.355.
  _lineDrawSpeed = delta_time * factor;
  _delLine = true;
}

void Line::RemoveAll(engine::SceneObject& parent, const std::string& tag) {
  for (engine::SceneObject* o : parent.children())
    if (o->compare_tag(tag)) o->destroy();
  // The flag is shared, so left set it would make the next game's lines shrink as soon as they
  // update.
  _delLine = false;
}

void Line::start() { _lineRender = object().get_component<engine::LineRenderer>(); }

void Line::update() {
  if (!_lineRender) return;
  if (_sviazObject) _lineRender->set_position(0, _sviazObject->world_position());
  if (_sviazObject_2) _lineRender->set_position(1, _sviazObject_2->world_position());
  if (_delLine) Shrink();
}

// Pulls end 1 towards end 0 by a fraction that grows by a third of the speed each frame. With a
// speed of 0.355 and a length of 300, the first step is about 0.118 * 300 = 35.5 units. The clamp
// to 1 keeps the end from passing the start.
void Line::Shrink() {
  const engine::Vec2 p0 = _lineRender->position(0);
  engine::Vec2 p1 = _lineRender->position(1);
  _dist = engine::distance(p0, p1);
  if (_dist > _counter && object().world_position() != p0) {
    _counter += _lineDrawSpeed / 3;
    const float d = _dist * std::clamp(_counter, 0.0f, 1.0f);
    p1 = p1 + (p0 - p1) * (d / _dist);
    _lineRender->set_position(1, p1);
    object().set_world_position(p1);
  }
  if (close_on_grid(p0, p1)) object().destroy();
}

void Line::reflect(engine::TypeBuilder<Line>& t) {
  t.field("_counter", &Line::_counter, 0.0f);
  t.field("_dist", &Line::_dist, 0.0f);
  t.field("_sviazObject", &Line::_sviazObject);
  t.field("_sviazObject_2", &Line::_sviazObject_2);
}

}  // namespace vetrik
