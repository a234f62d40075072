#pragma once
// Animation clips as data: curves on properties of the animated object or of a child found by a path,
// and events calling named operations at given times. Clips live in content/clips/*.yaml.
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/data/call_arg.h"
#include "engine/render/sprite.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };
std::vector<std::string> enum_names(WrapMode);

// What a curve drives. Colour channels act on the target's first graphic (image, text, sprite or
// line renderer); GroupAlpha on its transparency group; Active on its active flag (value > 0.5);
// Sprite swaps the picture of its first graphic.
enum class CurveProperty {
  PositionX, PositionY, ScaleX, ScaleY, Rotation, ColorR, ColorG, ColorB, ColorA, GroupAlpha, Active, Sprite
};
std::vector<std::string> enum_names(CurveProperty);

enum class Interpolation { Linear, Constant, Smooth };
std::vector<std::string> enum_names(Interpolation);

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct SpriteKey {
  float time = 0;
  AssetRef<Sprite> sprite;
};

struct AnimationCurve {
  std::string path;  // child path from the animated object ("" for the object itself)
  CurveProperty property = CurveProperty::PositionX;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<Keyframe> keys;          // sorted by time; all properties but Sprite
  std::vector<SpriteKey> sprite_keys;  // sorted by time; Sprite only
};

struct AnimationEvent {
  float time = 0;
  std::string call;  // operation name, called on every component of the animated object that has it
  CallArg arg;
};

class AnimationClip : public Asset {
 public:
  static constexpr const char* asset_kind = "clip";

  std::string name;
  float length = 0;
  WrapMode wrap = WrapMode::Once;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // sorted by time

  // The pictures its sprite curves swap in.
  void visit_parts(const std::function<void(const std::shared_ptr<const Asset>&)>& visit) const override {
    for (const AnimationCurve& c : curves)
      for (const SpriteKey& k : c.sprite_keys)
        if (k.sprite) visit(k.sprite);
  }
};

}  // namespace engine
