/*
 * Fills the global type registry with the render components in one pass, Graphic ahead of the
 * types whose reflect() names it as base; looking these types up there needs this call first.
 */
#include "engine/render/register_render_types.h"

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/line_renderer.h"
#include "engine/render/rect_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/transparency_group.h"

namespace engine {

void register_render_types() {
  TypeRegistry& r = TypeRegistry::global();
  // The base first: the graphics inherit its fields.
  r.add<Graphic>("Graphic");
  r.add<Camera>("Camera");
  r.add<SpriteRenderer>("SpriteRenderer");
  r.add<LineRenderer>("LineRenderer");
  r.add<TransparencyGroup>("TransparencyGroup");
  r.add<RectMask>("RectMask");
}

}  // namespace engine
