/*
 * Gathers sorting order, depth and tree position into the key that the draw list sorts by.
 */
#include "engine/render/draw_order.h"

#include "engine/core/scene.h"
#include "engine/render/graphic.h"

namespace engine {

DrawKey draw_key(const SceneObject& object) {
  DrawKey k;
  if (const Graphic* g = object.get_component<Graphic>()) k.sorting_order = g->sorting_order();
  k.z = object.world_z();
  k.preorder = object.scene().preorder_index(object);
  return k;
}

DrawKey draw_key(const Graphic& graphic) {
  DrawKey k = draw_key(graphic.object());
  // Overrides the order of the object's first graphic, which the object's key carries.
  k.sorting_order = graphic.sorting_order();
  return k;
}

}  // namespace engine
