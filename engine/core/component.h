#pragma once
// Components: the behaviour attached to a scene object. The engine calls, in the frame order of
// engine.h:
// - on_enable() when the component becomes enabled while its object is active in the hierarchy, and
//   on_disable() when either stops being true (both at once, inside the call that changed it);
// - start() once in the component's life, at step 2 of the first frame that begins with it enabled and
//   active (an object activated during a frame starts in the next frame);
// - update() every frame at step 4 after it has started, while enabled and active;
// - on_trigger_enter(other) at step 7 when a trigger collider of its object starts to overlap another;
// - on_destroy() at step 8 of the frame in which its object (or it) was destroyed.
// Deactivating the object or destroying it kills the component's routines.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/routine.h"

namespace engine {

class SceneObject;
class Scene;
class Engine;
class Collider;
class RoutineScheduler;

// A family is a base class whose presence on an object the engine asks about every frame (graphics,
// colliders, masks, cameras...). The base declares `static inline const ComponentFamily family;` and
// `using family_root = Base;`, and calls join_family(family) in its constructor. Finding components
// of a family then tests bits instead of casting: each object keeps the union of its components'
// families, and a component of the family root's family is known to be one.
class ComponentFamily {
 public:
  ComponentFamily();
  std::uint64_t mask() const { return mask_; }

 private:
  std::uint64_t mask_;
};

class Component;

// The component as a T, or nullptr: a bit test for family roots, a dynamic_cast otherwise.
template <class T>
T* component_cast(Component* c);

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool e);
  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool is_active_and_enabled() const;

  void start_routine(Routine routine);
  void stop_all_routines();

  virtual void start() {}
  virtual void update() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_trigger_enter(Collider& /*other*/) {}

  std::uint64_t families() const { return families_; }

  // Components alive in the process, attached or not: a count that keeps growing across scene loads
  // is a leak.
  static std::size_t live_count();

 protected:
  void join_family(const ComponentFamily& f) { families_ |= f.mask(); }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Engine;
  friend class RoutineScheduler;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool destroyed_ = false;
  bool live_ = false;  // on_enable has been called and on_disable has not
  int routine_count_ = 0;
  std::uint64_t families_ = 0;
};

template <class T>
T* component_cast(Component* c) {
  if constexpr (requires { typename T::family_root; }) {
    if (!(c->families() & T::family.mask())) return nullptr;
    if constexpr (std::is_same_v<typename T::family_root, T>) return static_cast<T*>(c);
  }
  return dynamic_cast<T*>(c);
}

}  // namespace engine
