#pragma once
// Step 6 of the frame: advances every enabled Animation and Animator on an active object by the
// game-time step, in hierarchy pre-order (components in attach order), firing their events. A step of
// 0 (time scale 0) freezes them all.
//
// The list of players is kept between frames and rebuilt when the hierarchy changes or a player
// starts or stops being live (players report that from on_enable / on_disable). Events run arbitrary
// code: a player that an earlier one's event deactivated, disabled or destroyed is skipped at once,
// and one that became live during the step waits for the next frame. Nothing is freed before step 8,
// so the pointers of the list stay valid for the whole step.
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class Scene;
class Component;

class AnimationSystem : public EngineSystem {
 public:
  void advance(Scene& scene, float dt) override;

  // Called by players whenever they start or stop being live.
  static void players_changed() { ++generation_; }

 private:
  struct Player {
    Component* component = nullptr;
    bool animator = false;
  };
  void rebuild(Scene& scene);

  static inline std::uint64_t generation_ = 0;

  std::vector<Player> players_;
  const Scene* scene_ = nullptr;
  std::uint64_t version_ = 0;
  std::uint64_t built_generation_ = ~std::uint64_t{0};
};

}  // namespace engine
