#pragma once
// Evaluating animation curves and setting a clip's pose on the animated object.
//
// A curve holds its first key's value before that key and its last key's value after the last one.
// Between keys: Linear interpolates, Constant holds the earlier key's value, Smooth eases in and out
// (a cubic with zero slope at both keys). Sprite curves show the last sprite key at or before the time (the first
// one before it).
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"

namespace engine {

// The curve's value at a time; 0 for a curve without keys.
float sample_curve(const AnimationCurve& curve, float time);
// The picture a sprite curve shows at a time, or nullptr when it has no sprite keys.
const AssetRef<Sprite>* sample_sprite(const AnimationCurve& curve, float time);

// Sets one curve's property on its (already resolved) target object. A property whose component is
// missing on the target is skipped: reporting that is the content checker's job.
void apply_curve(SceneObject& target, const AnimationCurve& curve, float time);

// Sets every curve of the clip at a time on its target: the object the curve's path names from the
// animated object ("" is the object itself; inactive children count). Missing targets are skipped.
// Resolves the paths on every call; players keep a PoseBinding instead.
void apply_pose(SceneObject& animated, const AnimationClip& clip, float time);

}  // namespace engine
