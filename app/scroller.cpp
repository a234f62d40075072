#include "app/scroller.h"

#include "app/scene_contract.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace vetrik {

std::vector<std::string> enum_names(Scroller::Direction) { return {"Up", "Down", "Left", "Right"}; }

void Scroller::start() {
  cam = engine::Camera::main(scene());
  heightCamera = cam ? cam->orthographic_size() : engine::Camera::kDefaultOrthographicSize;
  const engine::Vec2 screen = engine::Camera::screen_size(engine());
  // A screen of no height would make every sprite "gone" at once; the design aspect stands in.
  const float aspect = screen.y > 0 ? screen.x / screen.y : engine::Camera::kAspect;
  widthCamera = aspect * heightCamera * 3;
}

void Scroller::update() {
  if (estStop) return;
  const float d = Speed * engine().time().delta_time();
  engine::Vec2 step;
  switch (Dir) {
    case Direction::Up: step = {0, d}; break;
    case Direction::Down: step = {0, -d}; break;
    case Direction::Left: step = {-d, 0}; break;
    case Direction::Right: step = {d, 0}; break;
  }
  // Every wrap is measured before anything moves this frame: a sprite put behind one that had
  // already moved would overlap it by a step, and the overlaps would add up with every round.
  for (engine::SpriteRenderer* sprite : sprites)
    if (sprite) wrap(*sprite);
  for (engine::SpriteRenderer* sprite : sprites)
    if (sprite) sprite->object().translate(step);
}

void Scroller::wrap(engine::SpriteRenderer& sprite) const {
  const engine::Vec2 p = sprite.object().world_position();
  const engine::Vec2 z = sprite.bounds_size();
  const engine::Vec2 v = cam ? cam->center() : engine::Vec2{};
  const float halfHeight = heightCamera * 0.5f;
  const float halfWidth = widthCamera * 0.5f;

  bool gone = false;
  switch (Dir) {
    case Direction::Up: gone = p.y - z.y / 2 > v.y + halfHeight; break;
    case Direction::Down: gone = p.y + z.y / 2 < v.y - halfHeight; break;
    case Direction::Left: gone = p.x + z.x / 2 < v.x - halfWidth; break;
    case Direction::Right: gone = p.x - z.x / 2 > v.x + halfWidth; break;
  }
  if (!gone) return;

  // The row's far end: the lowest sprite going up, the highest going down, and so on. On ties the
  // first one found stays.
  const engine::SpriteRenderer* r = nullptr;
  engine::Vec2 rp;
  for (const engine::SpriteRenderer* other : sprites) {
    if (!other) continue;
    const engine::Vec2 op = other->object().world_position();
    bool better = !r;
    if (r) switch (Dir) {
        case Direction::Up: better = op.y < rp.y; break;
        case Direction::Down: better = op.y > rp.y; break;
        case Direction::Left: better = op.x > rp.x; break;
        case Direction::Right: better = op.x < rp.x; break;
      }
    if (better) {
      r = other;
      rp = op;
    }
  }
  const engine::Vec2 rs = r->bounds_size();
  engine::Vec2 target;
  switch (Dir) {
    case Direction::Up: target = {rp.x, rp.y - rs.y / 2 - z.y / 2}; break;
    case Direction::Down: target = {rp.x, rp.y + rs.y / 2 + z.y / 2}; break;
    case Direction::Left: target = {rp.x + rs.x / 2 + z.x / 2, rp.y}; break;
    case Direction::Right: target = {rp.x - rs.x / 2 - z.x / 2, rp.y}; break;
  }
  engine::SceneObject& o = sprite.object();
  o.set_world_position(target);
  o.set_local_z(o.local_z() - o.world_z());
}

void Scroller::reflect(engine::TypeBuilder<Scroller>& t) {
  t.field("Speed", &Scroller::Speed, 1.0f);
  t.field("sprites", &Scroller::sprites);
  t.field("Dir", &Scroller::Dir, Direction::Right);
  t.field("estStop", &Scroller::estStop, false);
}

void Scroller::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "Scroller";
  const bool hasCamera = scene.component_of<engine::Camera>(true) != nullptr;
  for (Scroller* c : scene.components_of<Scroller>(true)) {
    engine::SceneObject& o = c->object();
    if (!hasCamera) report.problem(&o, type, "the scene needs a camera: the wrap is measured against the view");
    for (const engine::SpriteRenderer* sprite : c->sprites)
      if (!sprite) report.problem(&o, type, "has an empty entry in sprites");
  }
}

}  // namespace vetrik
