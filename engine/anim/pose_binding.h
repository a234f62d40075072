#pragma once
// A clip's curve targets resolved once from an animated object, so that a player setting a pose every
// frame walks no paths. The targets are looked up again when the clip or the object changes and
// whenever the scene's hierarchy changes (objects created, destroyed, moved or (de)activated), which
// also keeps the cache from ever pointing at a freed object.
#include <cstdint>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"

namespace engine {

class PoseBinding {
 public:
  // Sets the clip's pose at a time, as apply_pose does.
  void apply(SceneObject& animated, const AssetRef<AnimationClip>& clip, float time);

 private:
  void bind(SceneObject& animated, const AssetRef<AnimationClip>& clip);

  AssetRef<AnimationClip> clip_;  // held, so that a new clip can never reuse the address of the bound one
  const SceneObject* animated_ = nullptr;
  std::uint64_t version_ = 0;
  std::vector<SceneObject*> targets_;  // one per curve; nullptr where the path leads nowhere
};

}  // namespace engine
