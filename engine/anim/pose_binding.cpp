#include "engine/anim/pose_binding.h"

#include "engine/anim/curve_sampler.h"
#include "engine/core/scene.h"

namespace engine {

void PoseBinding::bind(SceneObject& animated, const AssetRef<AnimationClip>& clip) {
  if (clip_ != clip) clip_ = clip;
  animated_ = &animated;
  version_ = animated.scene().hierarchy_version();
  targets_.clear();
  for (const AnimationCurve& curve : clip->curves) targets_.push_back(animated.find_path(curve.path));
}

void PoseBinding::apply(SceneObject& animated, const AssetRef<AnimationClip>& clip_ref, float time) {
  if (!clip_ref) return;
  // Our own reference: a callback of an active-flag curve may replace the caller's clip meanwhile.
  const AssetRef<AnimationClip> clip = clip_ref;
  const Scene& scene = animated.scene();
  const auto& curves = clip->curves;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    // Checked per curve: an active-flag curve (and what its callbacks do) can change the hierarchy.
    if (clip_ != clip || animated_ != &animated || version_ != scene.hierarchy_version()) bind(animated, clip);
    if (SceneObject* target = targets_[i]) apply_curve(*target, curves[i], time);
  }
}

}  // namespace engine
