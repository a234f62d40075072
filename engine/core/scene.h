#pragma once
// A scene: a tree of scene objects under a hidden root, with the lookups the game uses.
// Lookups by name walk the hierarchy in pre-order and skip destroyed objects.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

namespace engine {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *engine_; }
  // Unique among all scenes of the run, so caches never mistake a new scene for a freed one.
  std::uint64_t serial() const { return serial_; }
  const std::string& name() const { return name_; }
  int build_index() const { return build_index_; }
  void set_build_index(int i) { build_index_ = i; }

  // The hidden root: its children are the scene's top-level objects. It has no name and no path.
  SceneObject& root() { return *root_; }
  const SceneObject& root() const { return *root_; }
  SceneObject& create_object(std::string name, SceneObject* parent = nullptr);
  std::vector<SceneObject*> top_level() const { return root_->children(); }

  // By name among active objects; a name with '/' is a path of active objects ("/A/B" or "A/B").
  SceneObject* find(std::string_view name) const;
  // By name among all objects, inactive ones included.
  SceneObject* find_any(std::string_view name) const;
  // An absolute path "/A/B/C" (a leading '/' is optional), active or not.
  SceneObject* find_path(std::string_view path) const;
  // By tag among active objects.
  SceneObject* find_with_tag(std::string_view tag) const;
  std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;

  template <class T>
  std::vector<T*> components_of(bool include_inactive = false) const {
    std::vector<T*> out;
    for (SceneObject* top : top_level())
      for (T* t : top->get_components_in_children<T>(include_inactive)) out.push_back(t);
    return out;
  }
  template <class T>
  T* component_of(bool include_inactive = false) const {
    for (SceneObject* top : top_level())
      if (T* t = top->get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  // Pre-order over every living object below the root (the root itself excluded).
  template <class F>
  void visit(F&& fn) const {
    for (const auto& c : root_->raw_children()) c->visit(fn);
  }

  // A scene being built calls no callbacks; going live calls on_enable on every active component.
  bool live() const { return live_; }
  void go_live();

  void destroy(SceneObject& object) { object.destroy(); }
  void destroy(Component& component);
  // Step 8: on_destroy and freeing of everything destroyed since the last call.
  void flush_destroyed();
  // Calls on_disable and on_destroy on everything, as when the scene is unloaded.
  void unload();

  // Bumped by every structural change (create, destroy, reparent, sibling order, activation), so
  // that caches of hierarchy order know when to rebuild.
  std::uint64_t hierarchy_version() const { return hierarchy_version_; }
  void touch_hierarchy() {
    ++hierarchy_version_;
    ++transform_version_;
  }

  std::uint64_t next_object_id() { return ++last_id_; }

  // Bumped by every change of any transform (and by every structural change), so that world matrices
  // are computed once per object between changes.
  std::uint64_t transform_version() const { return transform_version_; }
  void touch_transform() { ++transform_version_; }

  // The object's place in a pre-order walk of the whole scene (0 for the first top-level object),
  // cached until the hierarchy changes. Draw order and "the top-most collider" rank by it.
  std::uint32_t preorder_index(const SceneObject& object) const;

 private:
  friend class SceneObject;
  friend class Component;
  void apply_activity(std::vector<Component*>& became_live, std::vector<Component*>& became_dead);
  void queue_destroy(SceneObject* o) { pending_objects_.push_back(o); }

  Engine* engine_;
  std::uint64_t serial_;
  std::string name_;
  int build_index_ = -1;
  std::uint64_t last_id_ = 0;
  std::unique_ptr<SceneObject> root_;
  bool live_ = false;
  std::uint64_t hierarchy_version_ = 0;
  std::uint64_t transform_version_ = 0;
  std::vector<SceneObject*> pending_objects_;
  std::vector<Component*> pending_components_;
  mutable std::uint64_t preorder_version_ = ~std::uint64_t{0};
};

}  // namespace engine
