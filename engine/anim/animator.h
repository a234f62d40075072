#pragma once
// The animator: a small state machine over clips (an AnimatorController asset).
//
// - It enters the controller's default state when it starts; entering a state restarts its clip at 0
//   (a state without a clip holds still and counts as ended at once).
// - Each advance first takes a transition whose trigger is set, from the current state or from "any",
//   the first such in the controller's order, consuming the trigger ("any" transitions into the current
//   state are ignored). Then the state's clip advances and fires its events. When the clip has ended
//   (a Once or ClampForever clip at its length), the state's transition without a trigger is taken.
// - A trigger stays set until a transition consumes it or reset_trigger() clears it.
// It advances only while enabled and on an active object. Scene files may call "SetTrigger" (name).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_playback.h"
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace engine {

class Animator : public Component {
 public:
  const AssetRef<AnimatorController>& controller() const { return _controller; }
  // Once started, a new controller is entered at its default state at once.
  void set_controller(AssetRef<AnimatorController> controller);

  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool is_trigger_set(std::string_view name) const;

  // The current state's name, or "" before the first state.
  const std::string& current_state() const;
  bool is_in_state(std::string_view name) const;
  // Jumps to a state, restarting its clip; false for an unknown state.
  bool play(std::string_view state);
  // The playhead of the current state's clip.
  float state_time() const { return playback_.time(); }

  // One step of the frame's animation; AnimationSystem calls it.
  void advance(float dt);

  void start() override;
  void on_enable() override;
  void on_disable() override;

  static void reflect(TypeBuilder<Animator>& t);

 private:
  // A transition with its state names resolved to indices.
  struct Link {
    int from = -1;  // kAny, or a state index
    int to = -1;
    const std::string* trigger = nullptr;  // nullptr: taken when the clip ends
  };
  static constexpr int kAny = -2;

  // Resolves the controller's transitions when the controller changed (entering its default state
  // if already started); false without a controller.
  bool bind();
  void enter(int state);
  bool take_trigger_transition();
  void op_set_trigger(const std::string& name) { set_trigger(name); }

  AssetRef<AnimatorController> _controller;

  AssetRef<AnimatorController> bound_;
  std::vector<Link> links_;
  int state_ = -1;
  std::uint64_t entered_ = 0;  // bumped on every state entry
  std::vector<std::string> triggers_;
  ClipPlayback playback_;
};

}  // namespace engine
