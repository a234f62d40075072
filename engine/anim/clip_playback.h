#pragma once
// The playhead shared by the animation player and the animator: one clip, its time and speed, its
// wrap mode, and the events the playhead crosses.
//
// - Once: at the end the final pose is set, the remaining events fire and playback stops.
// - Loop wraps to the start, PingPong turns round at either end; events fire on every pass, even when
//   one large step covers several passes (at most kMaxPassesPerStep of them; the rest are skipped, the
//   playhead still lands where it should).
// - ClampForever holds the last pose and keeps playing until stopped.
// An event fires when the playhead crosses it, previous time < event time <= new time, so an event at
// 0 fires on the first advance after play(). A looping clip's events at 0 and at its length both fire
// at each wrap; a ping-pong clip's event at a turning point fires once per turn. Each event calls its
// operation on every component of the animated object that has it.
//
// Each advance first sets the pose at the new time, then fires the crossed events in order. Events
// stop firing at once when one of them stops or restarts this playback, or deactivates, disables or
// destroys the player: nothing of a player that has gone is touched afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/pose_binding.h"
#include "engine/core/component.h"

namespace engine {

class ClipPlayback {
 public:
  static constexpr int kMaxPassesPerStep = 16;

  // Starts the clip from 0 (a null clip stops).
  void play(AssetRef<AnimationClip> clip, float speed = 1);
  void stop();

  bool playing() const { return playing_; }
  const AssetRef<AnimationClip>& clip() const { return clip_; }
  float time() const { return time_; }
  float speed() const { return speed_; }
  // Clips do not play backwards: a negative speed holds the playhead.
  void set_speed(float s) { speed_ = s; }
  // A Once or ClampForever clip whose playhead has reached its length.
  bool at_end() const;

  // Moves the playhead by dt * speed, sets the pose on the owner's object and fires the events crossed
  // on it. Returns true when a Once clip came to its end in this step (it has stopped then).
  bool advance(Component& owner, float dt);

 private:
  // A stretch the playhead travelled in one step; from > to when it travelled backwards.
  struct Segment {
    float from = 0;
    float to = 0;
    bool include_from = false;
  };
  // Fires the events of the segment in travel order; false when the playback or its owner went away.
  bool fire(Component& owner, const AnimationClip& clip, const Segment& s, std::uint64_t serial) const;
  // Calls the event's operation; one nothing answers is skipped, and said the first time.
  void send(Component& owner, const AnimationClip& clip, const AnimationEvent& e) const;

  AssetRef<AnimationClip> clip_;
  float time_ = 0;
  float speed_ = 1;
  bool playing_ = false;
  bool forward_ = true;  // PingPong direction
  bool fresh_ = false;   // no advance since play(): events at the start time fire too
  std::uint64_t serial_ = 0;  // bumped by play() and stop(), so that an advance notices them
  PoseBinding pose_;
  mutable std::vector<std::string> unanswered_;  // the events already said to reach nothing
};

}  // namespace engine
