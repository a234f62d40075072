#include "games/lines/atom_image_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace vetrik {

namespace {

// Units from the background's edges to the random targets (the bottom one lies closer).
constexpr int kMargin = 150;
constexpr int kBottomMargin = 50;
// A pushed-off atom's new target is stepped out of this inner area (units from the edges).
constexpr int kPushMargin = 200;
constexpr int kPushBottomMargin = 600;
// Arrival: both coordinates, rounded, within this many units of the target.
constexpr float kArrival = 5;
// The board picture's frame: the light field the atoms drift over lies this many pixels inside its edges.
constexpr int kBoardFrame = 24;

// Half the sides of the area a ball's centre keeps to on a background of those half sides.
engine::Vec2 field_half(int half_w, int half_h, float radius) {
  return {std::max(static_cast<float>(half_w - kBoardFrame) - radius, 0.0f),
          std::max(static_cast<float>(half_h - kBoardFrame) - radius, 0.0f)};
}

}  // namespace

void AtomImageController::start() {
  if (_backImage)
    if (auto* sprite_renderer = _backImage->get_component<engine::SpriteRenderer>())
      if (const auto& sprite = sprite_renderer->sprite()) {
        _w = sprite->texture_width();
        _h = sprite->texture_height();
      }
  _noAtom = vetrik::Atom{};
  _atom = &_noAtom;
  _origin = object().local_position();
  RandomePosition();
  _destanation = {_xPos, _yPos};
}

int AtomImageController::HalfW() const { return _w / 2; }
int AtomImageController::HalfH() const { return _h / 2; }

float AtomImageController::Radius() const {
  const engine::Vec2 s = object().local_scale();
  const float scale = std::max(std::fabs(s.x), std::fabs(s.y));
  if (const auto* collider = object().get_component<engine::CircleCollider>()) return collider->radius() * scale;
  if (const auto* sprite_renderer = object().get_component<engine::SpriteRenderer>())
    if (const auto& sprite = sprite_renderer->sprite())
      return static_cast<float>(std::max(sprite->texture_width(), sprite->texture_height())) / 2 * scale;
  return 0;
}

// The legs run straight between points of this rectangle, so the whole ball stays on the board's
// field: the bottom targets and a push-off stepped past the inner area would otherwise take it over
// the frame or off the board.
engine::Vec2 AtomImageController::OnBoard(engine::Vec2 p) const {
  const engine::Vec2 half = field_half(HalfW(), HalfH(), Radius());
  return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y)};
}

engine::Rect AtomImageController::CentreField() const {
  int w = 0, h = 0;
  if (const auto* back = _backImage ? _backImage->get_component<engine::SpriteRenderer>() : nullptr)
    if (const auto& sprite = back->sprite()) {
      w = sprite->texture_width();
      h = sprite->texture_height();
    }
  const engine::Vec2 half = field_half(w / 2, h / 2, Radius());
  return {-half.x, -half.y, 2 * half.x, 2 * half.y};
}

void AtomImageController::RandomePosition() {
  engine::Random& random = engine().random();
  const auto lo_x = static_cast<float>(-HalfW() + kMargin), hi_x = static_cast<float>(HalfW() - kMargin);
  const auto lo_y = static_cast<float>(-HalfH() + kMargin), hi_y = static_cast<float>(HalfH() - kMargin);
  switch (random.range(1, 5)) {
    case 1:
      _xPos = lo_x;
      _yPos = random.range(lo_y, hi_y);
      break;
    case 2:
      _xPos = random.range(lo_x, hi_x);
      _yPos = hi_y;
      break;
    case 3:
      _xPos = hi_x;
      _yPos = random.range(lo_y, hi_y);
      break;
    default:
      _xPos = random.range(lo_x, hi_x);
      _yPos = static_cast<float>(-HalfH() + kBottomMargin);
      break;
  }
  const engine::Vec2 target = OnBoard({_xPos, _yPos});
  _xPos = target.x;
  _yPos = target.y;
}

void AtomImageController::NewLeg(engine::Vec2 destanation) {
  _origin = object().local_position();
  _counter = 0;
  _destanation = destanation;
}

void AtomImageController::update() {
  _dist = engine::distance(_origin, _destanation);
  _lineDrawSpeed = _dist / 20;
  engine::Vec2 position = object().local_position();
  if (_counter < _dist && position != _destanation) {
    _counter += engine().time().delta_time() * 10 / _lineDrawSpeed;
    position = _origin + (_destanation - _origin) * std::clamp(_counter, 0.0f, 1.0f);
    object().set_local_position(position);
  }
  if (std::fabs(std::rint(position.x) - std::rint(_destanation.x)) <= kArrival &&
      std::fabs(std::rint(position.y) - std::rint(_destanation.y)) <= kArrival) {
    RandomePosition();
    NewLeg({_xPos, _yPos});
  }
}

// Each atom of a contact hears it and sends the other one off: away from this atom, out of the
// inner area, or back to where its leg began when that lies outside already.
void AtomImageController::on_trigger_enter(engine::Collider& other) {
  auto* b = other.object().get_component<AtomImageController>();
  if (!b || b == this) return;
  engine::Vec2 p = b->_origin;
  const engine::Vec2 d = b->object().local_position() - object().local_position();
  const auto inside = [this](engine::Vec2 q) {
    return q.x > static_cast<float>(-HalfW() + kPushMargin) && q.x < static_cast<float>(HalfW() - kPushMargin) &&
           q.y > static_cast<float>(-HalfH() + kPushBottomMargin) && q.y < static_cast<float>(HalfH() - kPushMargin);
  };
  while (inside(p)) {
    // Two atoms on one spot (or a step too small to move the point) could never step out: the
    // pushed one takes a new random leg instead.
    if (p + d == p) {
      b->RandomePosition();
      p = {b->_xPos, b->_yPos};
      break;
    }
    p = p + d;
  }
  b->NewLeg(b->OnBoard(p));
}

void AtomImageController::reflect(engine::TypeBuilder<AtomImageController>& t) {
  t.field("_backImage", &AtomImageController::_backImage);
  t.field("_counter", &AtomImageController::_counter, 0.0f);
  t.field("_dist", &AtomImageController::_dist, 0.0f);
  t.field("_origin", &AtomImageController::_origin);
  t.field("_destanation", &AtomImageController::_destanation);
  t.field("_estVybran", &AtomImageController::_estVybran, false);
}

}  // namespace vetrik
