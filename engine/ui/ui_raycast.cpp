/*
 * Finds the graphic under a world point and the components that react to it. ui_raycast() checks
 * rects, masks and transparency groups and keeps the hit that is drawn last. The two nearest_
 * functions climb from an object through its parents, so a hit on a child can reach a button or
 * handler above it.
 */
#include "engine/ui/ui_raycast.h"

#include "engine/core/scene.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphic.h"
#include "engine/render/rect_mask.h"
#include "engine/render/transparency_group.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_down_handler.h"
#include "engine/ui/raycast_target.h"

namespace engine {

bool rect_contains_point(const SceneObject& object, Vec2 world) {
  if (!object.has_rect()) return false;
  const Mat2x3 m = object.world_matrix();
  // An object scaled to zero on an axis has no inverse and catches nothing.
  if (m.determinant() == 0.0f) return false;
  return object.local_rect().contains(m.inverse().apply(world));
}

UiHit ui_raycast(Scene& scene, Vec2 world) {
  UiHit best;
  DrawKey best_key;
  scene.visit([&](SceneObject& o) {
    if (!o.active_in_hierarchy()) return false;
    bool on_rect = false;
    bool tested = false;
    for (Component* c : o.components()) {
      auto* g = component_cast<Graphic>(c);
      auto* target = dynamic_cast<RaycastTarget*>(c);
      if (!g || !target || !target->raycast_target() || !g->is_active_and_enabled()) continue;
      // The test depends only on the object and the point, so its graphics share one result.
      if (!tested) {
        tested = true;
        on_rect = rect_contains_point(o, world) && RectMask::is_point_visible(o, world) &&
                  TransparencyGroup::blocks_raycasts_at(o);
      }
      if (!on_rect) break;
      // Later in the draw order wins; on equal keys the later graphic, as the stable sort draws it last.
      const DrawKey key = draw_key(*g);
      if (!best || !(key < best_key)) {
        best = {&o, g};
        best_key = key;
      }
    }
    return true;
  });
  return best;
}

Button* nearest_button(SceneObject* object) {
  // A disabled button does not end the climb; an enabled one higher up can still be returned.
  for (SceneObject* o = object; o; o = o->parent())
    for (Button* b : o->get_components<Button>())
      if (b->is_active_and_enabled()) return b;
  return nullptr;
}

std::vector<PointerDownHandler*> nearest_pointer_down_handlers(SceneObject* object) {
  std::vector<PointerDownHandler*> out;
  // The climb ends after the first object that gives an enabled handler, with all of that object's
  // enabled handlers collected.
  for (SceneObject* o = object; o && out.empty(); o = o->parent())
    for (PointerDownHandler* h : o->get_components<PointerDownHandler>())
      if (auto* c = dynamic_cast<Component*>(h); c && c->is_active_and_enabled()) out.push_back(h);
  return out;
}

}  // namespace engine
