#pragma once
// A scene object: name, optional tag, own active flag, parent, ordered children, transform
// (local position, z depth, local scale, z rotation in degrees) and, for UI, a rect (size and pivot).
//
// - It is active in the hierarchy when it and all its ancestors are active.
// - Lookups skip destroyed objects at once; their memory is freed at step 8 of the frame.
// - "In the order found" means hierarchy pre-order, everywhere.
// - Children are ordered; later siblings draw on top of earlier ones.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Scene;

class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Scene& scene() const { return *scene_; }
  std::uint64_t id() const { return id_; }
  // Scene objects alive in the process, the scenes' hidden roots included: a count that keeps growing
  // across scene loads is a leak.
  static std::size_t live_count();

  const std::string& name() const { return name_; }
  // Renaming changes what name lookups find, so it counts as a change of the hierarchy.
  void set_name(std::string n);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool compare_tag(std::string_view t) const { return tag_ == t; }
  // The absolute path "/A/B/C" of the object in its scene.
  std::string path() const;

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_ && !destroyed_; }
  void set_active(bool active);
  bool destroyed() const { return destroyed_; }
  // Marks the object and its subtree destroyed (gone from lookups now, freed at step 8).
  void destroy();

  // --- hierarchy ---
  // The parent, or nullptr for a top-level object of the scene.
  SceneObject* parent() const;
  // keep_world: the object keeps its world position, scale and rotation; otherwise its local ones.
  void set_parent(SceneObject* parent, bool keep_world = true);
  // Living children in order; a copy, so the caller may destroy or move children while iterating.
  std::vector<SceneObject*> children() const;
  int child_count() const;
  SceneObject* child(int index) const;
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_last_sibling();
  bool is_descendant_of(const SceneObject& other) const;

  // Direct child by name, active or not.
  SceneObject* find_child(std::string_view name) const;
  // A path of child names "A/B/C" below this object (".." for the parent), active or not.
  SceneObject* find_path(std::string_view path) const;
  // Self or a descendant by name: active objects only, depth-first, self first.
  SceneObject* find_descendant(std::string_view name);

  // --- transform ---
  Vec2 local_position() const { return local_position_; }
  void set_local_position(Vec2 p) {
    local_position_ = p;
    moved();
  }
  float local_z() const { return local_z_; }
  void set_local_z(float z) {
    local_z_ = z;
    moved();
  }
  Vec2 local_scale() const { return local_scale_; }
  void set_local_scale(Vec2 s) {
    local_scale_ = s;
    moved();
  }
  float rotation() const { return rotation_; }
  void set_rotation(float degrees) {
    rotation_ = degrees;
    moved();
  }

  Mat2x3 local_matrix() const { return Mat2x3::trs(local_position_, rotation_, local_scale_); }
  Mat2x3 world_matrix() const;
  Vec2 world_position() const;
  void set_world_position(Vec2 p);
  float world_z() const;
  float world_rotation() const;
  // The product of the scales of the object and its ancestors.
  Vec2 lossy_scale() const;
  // Moves along the object's own (rotated) axes.
  void translate(Vec2 delta);
  Vec2 transform_point(Vec2 local) const { return world_matrix().apply(local); }
  Vec2 inverse_transform_point(Vec2 world) const { return world_matrix().inverse().apply(world); }

  // --- UI rect ---
  bool has_rect() const { return has_rect_; }
  void set_has_rect(bool r) { has_rect_ = r; }
  Vec2 rect_size() const { return rect_size_; }
  void set_rect_size(Vec2 s) { has_rect_ = true; rect_size_ = s; }
  Vec2 pivot() const { return pivot_; }
  void set_pivot(Vec2 p) { has_rect_ = true; pivot_ = p; }
  // The rect in the object's own space: the pivot sits at the local origin.
  Rect local_rect() const { return {-pivot_.x * rect_size_.x, -pivot_.y * rect_size_.y, rect_size_.x, rect_size_.y}; }

  // --- components ---
  template <class T, class... Args>
  T& add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  void attach(std::unique_ptr<Component> c);
  // Living components in attach order.
  std::vector<Component*> components() const;

  // Calls fn(T&) for each living component of type T, in attach order, without allocating.
  template <class T, class F>
  void for_each_component(F&& fn) const {
    if (!may_have<T>()) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->destroyed_)
        if (auto* t = component_cast<T>(c)) fn(*t);
    }
  }
  template <class T>
  T* get_component() const {
    if (!may_have<T>()) return nullptr;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = component_cast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for_each_component<T>([&out](T& t) { out.push_back(&t); });
    return out;
  }
  // False only when no component of the object belongs to T's family (see ComponentFamily).
  template <class T>
  bool may_have() const {
    if constexpr (requires { T::family.mask(); }) return (families_ & T::family.mask()) != 0;
    return !components_.empty();
  }
  // Self first, then descendants in pre-order; inactive objects only when asked.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) {
    T* found = nullptr;
    visit([&](SceneObject& o) {
      if (found) return false;
      if (!include_inactive && !o.active_in_hierarchy()) return false;
      found = o.get_component<T>();
      return !found;
    });
    return found;
  }
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) {
    std::vector<T*> out;
    visit([&](SceneObject& o) {
      if (!include_inactive && !o.active_in_hierarchy()) return false;
      for (T* t : o.get_components<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* get_component_in_parent() const {
    for (const SceneObject* o = this; o; o = o->parent())
      if (T* t = o->get_component<T>()) return t;
    return nullptr;
  }

  // Pre-order walk over the living subtree, self first; fn returns false to skip an object's children.
  template <class F>
  void visit(F&& fn) {
    if (destroyed_) return;
    if (!fn(*this)) return;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit(fn);
  }

  // Engine internals: the raw child list including destroyed children not yet freed.
  const std::vector<std::unique_ptr<SceneObject>>& raw_children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& raw_components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;

  // Any change of a transform makes every cached world matrix of the scene stale.
  void moved();
  void refresh_active(bool parent_active, std::vector<Component*>& became_live,
                      std::vector<Component*>& became_dead);
  void mark_destroyed(std::vector<Component*>& became_dead);
  std::unique_ptr<SceneObject> detach_from_parent();
  int raw_index() const;

  Scene* scene_;
  std::uint64_t id_;
  std::uint64_t families_ = 0;  // union of the components' families (a superset after removals)
  mutable Mat2x3 world_;
  mutable std::uint64_t world_version_ = ~std::uint64_t{0};
  mutable std::uint32_t preorder_ = 0;
  mutable std::uint64_t preorder_version_ = ~std::uint64_t{0};
  std::string name_;
  std::string tag_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroyed_ = false;
  SceneObject* parent_ = nullptr;  // the scene's hidden root for top-level objects
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 local_position_{};
  float local_z_ = 0;
  Vec2 local_scale_{1, 1};
  float rotation_ = 0;

  bool has_rect_ = false;
  Vec2 rect_size_{};
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
