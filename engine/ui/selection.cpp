/*
 * Remembers one object with its id and its scene's hierarchy version, returning it directly while
 * that version stands and otherwise searching the scene for it first.
 */
#include "engine/ui/selection.h"

#include "engine/core/scene.h"

namespace engine {

SceneObject* Selection::selected() const {
  if (!object_) return nullptr;
  if (scene_->hierarchy_version() == version_) return object_;
  bool alive = false;
  scene_->visit([&](SceneObject& o) {
    if (alive || !o.active_in_hierarchy()) return false;
    // A new object may reuse a destroyed one's address, so the id must match too.
    alive = &o == object_ && o.id() == id_;
    return !alive;
  });
  if (!alive) {
    object_ = nullptr;
    return nullptr;
  }
  version_ = scene_->hierarchy_version();
  return object_;
}

void Selection::set_selected(SceneObject* object) {
  if (!object || !object->active_in_hierarchy()) {
    object_ = nullptr;
    return;
  }
  object_ = object;
  id_ = object->id();
  scene_ = &object->scene();
  version_ = scene_->hierarchy_version();
}

}  // namespace engine
