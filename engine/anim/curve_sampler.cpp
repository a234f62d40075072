/*
 * Turns keyframes into values and writes them onto scene objects. apply_pose looks up the object
 * each curve names and passes it to apply_curve, which samples the curve at the time and sets one
 * property. No state is kept between calls. Keys are found by binary search, so a curve's keys
 * must be in ascending time order.
 */
#include "engine/anim/curve_sampler.h"

#include <algorithm>

#include "engine/render/graphic.h"
#include "engine/render/transparency_group.h"

namespace engine {

float sample_curve(const AnimationCurve& curve, float time) {
  const auto& keys = curve.keys;
  if (keys.empty()) return 0;
  // A numeric time that passes both of these exits lies strictly between the first and last key,
  // so `next` is neither begin() nor end() and both dereferences below are valid.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key after the time; the one before it starts the segment.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (curve.interpolation == Interpolation::Constant || span <= 0) return a.value;
  float u = (time - a.time) / span;
  // With values 0 and 10 at times 1 and 3, time 1.5 gives u = 0.25: Linear yields 2.5, Smooth
  // turns u into 0.15625 and yields 1.5625.
  if (curve.interpolation == Interpolation::Smooth) u = u * u * (3 - 2 * u);
  return a.value + (b.value - a.value) * u;
}

const AssetRef<Sprite>* sample_sprite(const AnimationCurve& curve, float time) {
  const auto& keys = curve.sprite_keys;
  if (keys.empty()) return nullptr;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const SpriteKey& k) { return t < k.time; });
  // The pointer leads into the curve's own key array, so it is valid only while those keys stay
  // unchanged.
  return next == keys.begin() ? &keys.front().sprite : &(next - 1)->sprite;
}

namespace {

void set_channel(SceneObject& target, CurveProperty property, float v) {
  Graphic* g = target.get_component<Graphic>();
  if (!g) return;
  // Starts from the current colour so that curves on separate channels keep one another's results.
  Color c = g->color();
  switch (property) {
    case CurveProperty::ColorR: c.r = v; break;
    case CurveProperty::ColorG: c.g = v; break;
    case CurveProperty::ColorB: c.b = v; break;
    default: c.a = v; break;
  }
  g->set_color(c);
}

}  // namespace

void apply_curve(SceneObject& target, const AnimationCurve& curve, float time) {
  if (curve.property == CurveProperty::Sprite) {
    const AssetRef<Sprite>* sprite = sample_sprite(curve, time);
    Graphic* g = sprite ? target.get_component<Graphic>() : nullptr;
    // Swapping to the picture already shown would only redo the graphic's own work.
    if (g && g->picture() != *sprite) g->set_picture(*sprite);
    return;
  }
  // sample_curve would return 0 here; leaving early keeps the property's present value instead.
  if (curve.keys.empty()) return;
  const float v = sample_curve(curve, time);
  switch (curve.property) {
    case CurveProperty::PositionX: {
      Vec2 p = target.local_position();
      p.x = v;
      target.set_local_position(p);
      break;
    }
    case CurveProperty::PositionY: {
      Vec2 p = target.local_position();
      p.y = v;
      target.set_local_position(p);
      break;
    }
    case CurveProperty::ScaleX: {
      Vec2 s = target.local_scale();
      s.x = v;
      target.set_local_scale(s);
      break;
    }
    case CurveProperty::ScaleY: {
      Vec2 s = target.local_scale();
      s.y = v;
      target.set_local_scale(s);
      break;
    }
    case CurveProperty::Rotation: target.set_rotation(v); break;
    case CurveProperty::ColorR:
    case CurveProperty::ColorG:
    case CurveProperty::ColorB:
    case CurveProperty::ColorA: set_channel(target, curve.property, v); break;
    case CurveProperty::GroupAlpha:
      if (auto* group = target.get_component<TransparencyGroup>()) group->set_alpha(v);
      break;
    // Exactly 0.5 counts as inactive.
    case CurveProperty::Active: target.set_active(v > 0.5f); break;
    case CurveProperty::Sprite: break;
  }
}

// Each path is resolved just before its curve is applied, so a hierarchy change made by an earlier
// Active curve is seen by later lookups.
void apply_pose(SceneObject& animated, const AnimationClip& clip, float time) {
  for (const AnimationCurve& curve : clip.curves)
    if (SceneObject* target = animated.find_path(curve.path)) apply_curve(*target, curve, time);
}

}  // namespace engine
