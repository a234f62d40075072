#pragma once

namespace engine {

// Registers the render folder's component types with the global type registry: Graphic (the
// abstract base of everything that draws), Camera, SpriteRenderer, LineRenderer, TransparencyGroup
// and RectMask.
void register_render_types();

}  // namespace engine
