/*
 * Walks the scene tree depth first, emitting graphics on the way, and sorts once the whole tree is
 * done. The state goes down by value, so what one child adds does not reach its siblings.
 */
#include "engine/render/draw_list_builder.h"

#include "engine/core/scene.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/render/rect_mask.h"
#include "engine/render/transparency_group.h"

namespace engine {

namespace {

void walk(const SceneObject& object, DrawState state, DrawList& out) {
  if (object.destroyed() || !object.active_in_hierarchy()) return;
  // Groups act on the object's own graphics; masks only on its descendants.
  object.for_each_component<TransparencyGroup>([&state](const TransparencyGroup& g) {
    if (g.enabled()) state.alpha *= g.alpha();
  });
  object.for_each_component<Graphic>([&](const Graphic& g) {
    if (g.enabled()) g.emit(out, state);
  });
  object.for_each_component<RectMask>([&state](const RectMask& m) {
    if (!m.clips()) return;
    // The first mask is taken as it stands, because clip means nothing until clipped is set; each
    // further one narrows it to the shared part.
    state.clip = state.clipped ? RectMask::intersect(state.clip, m.world_rect()) : m.world_rect();
    state.clipped = true;
  });
  for (const auto& child : object.raw_children()) walk(*child, state, out);
}

}  // namespace

void build_draw_list(Scene& scene, DrawList& out) {
  out.clear();
  for (const auto& top : scene.root().raw_children()) walk(*top, DrawState{}, out);
  out.sort();
}

}  // namespace engine
