#pragma once
// Shared pieces of the animation tests: clips built in code, a component that records the events it
// receives, and an engine with the animation system at a fixed step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/register_anim_types.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"

namespace engine::anim_test {

// Records every operation an animation event calls on it as "<object>:<what>@<frame>".
class Receiver : public Component {
 public:
  static std::vector<std::string>& log() {
    static std::vector<std::string> lines;
    return lines;
  }
  SceneObject* other = nullptr;  // what Kill destroys, Wake activates and Sleep deactivates

  void Hit() { note("Hit"); }
  void Count(int n) { note("Count " + std::to_string(n)); }
  void Weigh(float f) { note("Weigh " + std::to_string(f)); }
  void Say(const std::string& s) { note("Say " + s); }
  void Hide() {
    note("Hide");
    object().set_active(false);
  }
  void Vanish() {
    note("Vanish");
    object().destroy();
  }
  void Kill() {
    note("Kill");
    if (other) other->destroy();
  }
  void Sleep() {
    note("Sleep");
    if (other) other->set_active(false);
  }
  void Wake() {
    note("Wake");
    if (other) other->set_active(true);
  }

  static void reflect(TypeBuilder<Receiver>& t) {
    t.op("Hit", &Receiver::Hit)
        .op("Count", &Receiver::Count)
        .op("Weigh", &Receiver::Weigh)
        .op("Say", &Receiver::Say)
        .op("Hide", &Receiver::Hide)
        .op("Vanish", &Receiver::Vanish)
        .op("Kill", &Receiver::Kill)
        .op("Wake", &Receiver::Wake)
        .op("Sleep", &Receiver::Sleep);
  }

 private:
  void note(const std::string& what) {
    log().push_back(object().name() + ":" + what + "@" + std::to_string(engine().time().frame_count()));
  }
};

inline AnimationCurve curve(CurveProperty property, std::vector<Keyframe> keys, std::string path = "",
                            Interpolation interpolation = Interpolation::Linear) {
  AnimationCurve c;
  c.path = std::move(path);
  c.property = property;
  c.interpolation = interpolation;
  c.keys = std::move(keys);
  return c;
}

inline std::shared_ptr<AnimationClip> make_clip(std::string name, float length, WrapMode wrap = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->wrap = wrap;
  return clip;
}

// A clip that holds position.x at a value: which clip set the pose is visible on the object.
inline std::shared_ptr<AnimationClip> marker_clip(std::string name, float length, float x,
                                                  WrapMode wrap = WrapMode::Once) {
  auto clip = make_clip(std::move(name), length, wrap);
  clip->curves.push_back(curve(CurveProperty::PositionX, {{0, x}}));
  return clip;
}

inline void add_event(AnimationClip& clip, float time, std::string call, CallArg arg = {}) {
  clip.events.push_back({time, std::move(call), std::move(arg)});
}

class AnimTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    register_anim_types();
    TypeRegistry::global().add<Receiver>("AnimTestReceiver");
  }
  explicit AnimTest(float step = 0.25f) {
    Receiver::log().clear();
    engine.time().set_fixed_step(step);
    engine.add_system(system);
    scene = &engine.scenes().create_scene("t");
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  static const std::vector<std::string>& calls() { return Receiver::log(); }

  AnimationSystem system;  // outlives the engine, which holds it
  Engine engine;
  Scene* scene = nullptr;
};

}  // namespace engine::anim_test
