#pragma once
// The engine: one frame, in this order (the game relies on it):
//  1. read input into this frame's snapshot (EngineSystem::begin_frame), advance game time;
//  2. start every component that is enabled and active and has never started, in hierarchy
//     pre-order (objects activated during a frame start in the next frame);
//  3. dispatch UI pointer events (EngineSystem::dispatch_pointer);
//  4. update every started, enabled and active component, in hierarchy pre-order, components in
//     attach order;
//  5. resume routines waiting for a frame, for game time or on a predicate;
//  6. advance animation players and animators by the game-time step (EngineSystem::advance);
//  7. trigger contacts between colliders (EngineSystem::contacts);
//  8. free what was destroyed; perform a requested scene load;
//  9. draw (EngineSystem::draw); then resume end-of-frame routines.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"

namespace engine {

class Scene;

// A subsystem's share of the frame. Systems run in the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void begin_frame(Engine&) {}
  virtual void dispatch_pointer(Scene&) {}
  virtual void advance(Scene&, float /*dt*/) {}
  virtual void contacts(Scene&) {}
  virtual void draw(Scene&) {}
};

class Engine {
 public:
  explicit Engine(std::uint32_t seed = 0);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  GameTime& time() { return time_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return scenes_; }
  // The current scene, or nullptr before the first load.
  Scene* scene() { return scenes_.current(); }

  void add_system(EngineSystem& system) { systems_.push_back(&system); }

  // Services of the layers above core (input, audio, store, display...), found by type.
  template <class T>
  void set_service(T* service) { services_[std::type_index(typeid(T))] = service; }
  template <class T>
  T* find_service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& service() const { return *find_service<T>(); }

  // Runs one frame; real_dt is the real time since the previous frame (ignored with a fixed step).
  void step(float real_dt = 0.0f);

 private:
  void start_pending(Scene& scene);

  GameTime time_;
  Random random_;
  RoutineScheduler routines_{time_};
  std::vector<EngineSystem*> systems_;
  std::unordered_map<std::type_index, void*> services_;
  // Every component of the active objects in pre-order, kept until the hierarchy changes.
  std::vector<Component*> frame_components_;
  std::uint64_t frame_scene_ = 0;
  std::uint64_t frame_version_ = 0;
  bool all_started_ = false;  // every component of the list has started: step 2 has nothing to do
  // Declared last: scenes are freed first, while the scheduler their components talk to stands.
  SceneManager scenes_{*this};
};

}  // namespace engine
