/*
 * Steps the live animation players of a scene from a cached flat list. Before stepping, the scene,
 * its hierarchy version and a shared generation counter are compared with the values kept by the
 * last rebuild, and a mismatch in one of them builds the list anew.
 */
#include "engine/anim/animation_system.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"

namespace engine {

void AnimationSystem::rebuild(Scene& scene) {
  players_.clear();
  scene.visit([&](SceneObject& o) {
    if (!o.active_in_hierarchy()) return false;
    for (const auto& c : o.raw_components()) {
      if (!c->is_active_and_enabled()) continue;
      if (dynamic_cast<Animation*>(c.get()))
        players_.push_back({c.get(), false});
      else if (dynamic_cast<Animator*>(c.get()))
        players_.push_back({c.get(), true});
    }
    return true;
  });
  scene_ = &scene;
  version_ = scene.hierarchy_version();
  built_generation_ = generation_;
}

void AnimationSystem::advance(Scene& scene, float dt) {
  // The negated test refuses a NaN step as well as zero and negative ones.
  if (!(dt > 0)) return;
  if (scene_ != &scene || version_ != scene.hierarchy_version() || built_generation_ != generation_)
    rebuild(scene);
  // By index and up to the count of the start: the list is only rebuilt on the next step.
  for (std::size_t i = 0, n = players_.size(); i < n; ++i) {
    Component* c = players_[i].component;
    if (!c->is_active_and_enabled()) continue;
    // The flag recorded by rebuild says which static_cast is valid, sparing a dynamic_cast per
    // step.
    if (players_[i].animator)
      static_cast<Animator*>(c)->advance(dt);
    else
      static_cast<Animation*>(c)->advance(dt);
  }
}

}  // namespace engine
