#pragma once
// Builds a frame's draw list from a scene: every enabled graphic on an active object emits its items,
// under the alpha of its enclosing transparency groups and the clip of its enclosing masks; the list
// is then sorted by draw key.
namespace engine {

class Scene;
class DrawList;

// Clears the list first.
void build_draw_list(Scene& scene, DrawList& out);

}  // namespace engine
