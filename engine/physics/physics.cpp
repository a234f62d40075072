/*
 * Answers point queries by walking the scene in hierarchy pre-order and testing each enabled
 * collider on an active object against the point. Both queries share that walk and one ordering,
 * the draw key first and then a number handed out during the walk. One query keeps a running best
 * hit, the other collects the hits and sorts them.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_order.h"

namespace engine {
namespace {

struct Hit {
  DrawKey key;
  std::size_t seq;  // hierarchy pre-order, then attach order
  Collider* collider;
};

// Calls fn(collider, seq) for every enabled collider of an active object containing the point.
template <class F>
void for_each_hit(Scene& scene, Vec2 world, F&& fn) {
  std::size_t seq = 0;
  scene.visit([&](SceneObject& o) {
    if (!o.active_in_hierarchy()) return false;
    for (const auto& c : o.raw_components()) {
      auto* col = component_cast<Collider>(c.get());
      if (!col || !col->enabled() || col->destroyed()) continue;
      const std::size_t s = seq++;
      if (col->contains(world)) fn(*col, s);
    }
    return true;
  });
}

// Whether a is drawn above b.
bool above(const Hit& a, const Hit& b) {
  if (b.key < a.key) return true;
  if (a.key < b.key) return false;
  // With equal keys the higher number wins, so of hits 4 and 5 on one object, 5 is on top. No two
  // hits share a number, which leaves std::sort no ties to order arbitrarily.
  return a.seq > b.seq;
}

}  // namespace

Collider* collider_under_point(Scene& scene, Vec2 world) {
  Hit best{};
  bool found = false;
  for_each_hit(scene, world, [&](Collider& c, std::size_t seq) {
    const Hit h{draw_key(c.object()), seq, &c};
    // The first hit is taken without a comparison, because best holds no real key yet.
    if (!found || above(h, best)) best = h;
    found = true;
  });
  return found ? best.collider : nullptr;
}

std::vector<Collider*> colliders_at_point(Scene& scene, Vec2 world) {
  std::vector<Hit> hits;
  for_each_hit(scene, world, [&](Collider& c, std::size_t seq) { hits.push_back({draw_key(c.object()), seq, &c}); });
  std::sort(hits.begin(), hits.end(), above);
  std::vector<Collider*> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) out.push_back(h.collider);
  return out;
}

}  // namespace engine
