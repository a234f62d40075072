/*
 * Owns the object tree and carries out its lookups, activation and two-stage destruction.
 * Destroying an object or component marks it, kills its routines and calls on_disable at once, but
 * only queues it; flush_destroyed later calls on_destroy and frees it. Structural changes raise
 * the hierarchy version, which preorder_index compares with its own stamp to decide whether to
 * renumber. Activity changes are first gathered into lists and then applied, so callbacks meet a
 * tree whose flags are already settled.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

namespace {
std::uint64_t next_scene_serial() {
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

// The root draws an object id while being built, so last_id_ has to be declared before root_.
Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine), serial_(next_scene_serial()), name_(std::move(name)),
      root_(std::make_unique<SceneObject>(*this, "")) {}

Scene::~Scene() {
  // Components may reach their scene from their destructors; free children while the root stands.
  root_->children_.clear();
}

SceneObject& Scene::create_object(std::string name, SceneObject* parent) {
  SceneObject* p = parent && !parent->destroyed() ? parent : root_.get();
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *obj;
  obj->parent_ = p;
  obj->active_in_hierarchy_ = p->active_in_hierarchy_;
  p->children_.push_back(std::move(obj));
  touch_hierarchy();
  return ref;
}

SceneObject* Scene::find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    SceneObject* o = find_path(name);
    return o && o->active_in_hierarchy() ? o : nullptr;
  }
  SceneObject* found = nullptr;
  visit([&](SceneObject& o) {
    if (found || !o.active_in_hierarchy()) return false;
    if (o.name() == name) found = &o;
    return !found;
  });
  return found;
}

SceneObject* Scene::find_any(std::string_view name) const {
  SceneObject* found = nullptr;
  visit([&](SceneObject& o) {
    if (found) return false;
    if (o.name() == name) found = &o;
    return !found;
  });
  return found;
}

SceneObject* Scene::find_path(std::string_view path) const {
  if (path.empty()) return nullptr;
  SceneObject* o = root_->find_path(path);
  // A path such as "/" or "A/.." resolves to the hidden root, which is reported as not found.
  return o == root_.get() ? nullptr : o;
}

SceneObject* Scene::find_with_tag(std::string_view tag) const {
  SceneObject* found = nullptr;
  visit([&](SceneObject& o) {
    if (found || !o.active_in_hierarchy()) return false;
    if (o.tag() == tag) found = &o;
    return !found;
  });
  return found;
}

std::vector<SceneObject*> Scene::find_all_with_tag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  visit([&](SceneObject& o) {
    if (!o.active_in_hierarchy()) return false;
    if (o.tag() == tag) out.push_back(&o);
    return true;
  });
  return out;
}

std::uint32_t Scene::preorder_index(const SceneObject& object) const {
  // One walk numbers the whole scene; later calls at the same version only read the stored number.
  if (preorder_version_ != hierarchy_version_) {
    std::uint32_t next = 0;
    visit([&](SceneObject& o) {
      o.preorder_ = next++;
      o.preorder_version_ = hierarchy_version_;
      return true;
    });
    preorder_version_ = hierarchy_version_;
  }
  // Objects outside the walk (the root, destroyed ones) rank first.
  return object.preorder_version_ == hierarchy_version_ ? object.preorder_ : 0;
}

void Scene::go_live() {
  if (live_) return;
  // Set before the refresh, because refresh_active makes components live only in a live scene.
  live_ = true;
  std::vector<Component*> became_live, none;
  for (auto& top : root_->children_)
    if (!top->destroyed_) top->refresh_active(true, became_live, none);
  apply_activity(became_live, none);
}

void Scene::apply_activity(std::vector<Component*>& became_live, std::vector<Component*>& became_dead) {
  for (Component* c : became_dead) c->on_disable();
  // An earlier callback may have switched this component off again, in which case it must not be
  // enabled.
  for (Component* c : became_live)
    if (c->live_) c->on_enable();
}

void Scene::destroy(Component& component) {
  if (component.destroyed_) return;
  engine_->routines().kill_owner(&component);
  component.destroyed_ = true;
  pending_components_.push_back(&component);
  if (component.live_) {
    component.live_ = false;
    component.on_disable();
  }
}

void Scene::flush_destroyed() {
  // Callbacks may destroy more, so the lists are moved out and the loop repeats until both stay
  // empty.
  while (!pending_objects_.empty() || !pending_components_.empty()) {
    auto comps = std::move(pending_components_);
    pending_components_.clear();
    for (Component* c : comps) {
      // A component whose object is also going away is handled with the object.
      if (c->object_->destroyed_) continue;
      c->on_destroy();
      SceneObject* owner = c->object_;
      std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
      // Bits may be shared, so the mask is rebuilt from the remaining components: with masks 1 and
      // 3, removing the 3 leaves 1.
      owner->families_ = 0;
      for (const auto& rest : owner->components_) owner->families_ |= rest->families_;
      touch_hierarchy();
    }
    auto objs = std::move(pending_objects_);
    pending_objects_.clear();
    // Sorting serves both the removal of duplicates and the binary search for ancestors below.
    std::sort(objs.begin(), objs.end());
    objs.erase(std::unique(objs.begin(), objs.end()), objs.end());
    // An object destroyed together with an ancestor is handled as part of that ancestor's subtree.
    std::vector<SceneObject*> roots;
    for (SceneObject* o : objs) {
      bool nested = false;
      for (SceneObject* p = o->parent_; p && !nested; p = p->parent_)
        nested = std::binary_search(objs.begin(), objs.end(), p);
      if (!nested) roots.push_back(o);
    }
    // on_destroy reaches every doomed subtree, parents before children, before any of these
    // objects is freed.
    for (SceneObject* o : roots) {
      std::vector<SceneObject*> stack{o};
      while (!stack.empty()) {
        SceneObject* cur = stack.back();
        stack.pop_back();
        for (auto& c : cur->components_) c->on_destroy();
        for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) stack.push_back(it->get());
      }
    }
    // The returned owner is dropped on the spot, which frees the whole subtree.
    for (SceneObject* o : roots) o->detach_from_parent();
    if (!roots.empty()) touch_hierarchy();
  }
}

void Scene::unload() {
  std::vector<Component*> none, became_dead;
  for (auto& top : root_->children_)
    if (!top->destroyed_) top->mark_destroyed(became_dead);
  apply_activity(none, became_dead);
  // Objects already queued are added a second time here; flush_destroyed drops the duplicates.
  for (auto& top : root_->children_) pending_objects_.push_back(top.get());
  flush_destroyed();
  live_ = false;
}

}  // namespace engine
