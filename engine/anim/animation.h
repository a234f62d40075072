#pragma once
// The animation player: named clips, one playing at a time, and a queue of clips to play after it.
//
// - play() plays the default clip; play(name) restarts that clip from 0, stops whatever played and
//   drops the queue. Names are the clips' own names.
// - play_queued(name) plays the clip when the current one ends (a Once clip reaching its end), or at
//   once when nothing plays. Looping and clamped clips never end by themselves: stop them.
// - stop() stops and drops the queue; stop(name) stops that clip if it plays (the queue with it) or
//   takes it out of the queue.
// - sample(name, time) sets the clip's pose at that time without playing it or firing events.
// - With _playAutomatically the default clip starts when the component starts, unless something
//   already plays.
// It advances (AnimationSystem, step 6 of the frame) only while enabled and on an active object; a
// pause keeps its place. Scene files may call "Play" (clip name) and "Stop".
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_playback.h"
#include "engine/anim/pose_binding.h"
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace engine {

class Animation : public Component {
 public:
  // Adds a clip under its name, replacing a clip of the same name.
  void add_clip(AssetRef<AnimationClip> clip);
  const AssetRef<AnimationClip>& default_clip() const { return _clip; }
  void set_default_clip(AssetRef<AnimationClip> clip) { _clip = std::move(clip); }
  bool play_automatically() const { return _playAutomatically; }
  void set_play_automatically(bool p) { _playAutomatically = p; }

  // False when there is no default clip / no clip of that name.
  bool play();
  bool play(std::string_view name);
  bool play_queued(std::string_view name);
  void stop();
  void stop(std::string_view name);
  bool is_playing() const { return playback_.playing(); }
  bool is_playing(std::string_view name) const;
  // The name of the clip playing, or "" when none plays.
  std::string_view playing_clip() const;
  // The playhead of the clip playing.
  float time() const { return playback_.time(); }
  // 0 for an unknown name.
  float clip_length(std::string_view name) const;
  bool sample(std::string_view name, float time);
  // The clip of that name (the default clip included), or nullptr.
  AssetRef<AnimationClip> get_clip(std::string_view name) const;
  // The named clips, without the default clip.
  const std::vector<AssetRef<AnimationClip>>& clips() const { return _clips; }

  // One step of the frame's animation; AnimationSystem calls it.
  void advance(float dt);

  void start() override;
  void on_enable() override;
  void on_disable() override;

  static void reflect(TypeBuilder<Animation>& t);

 private:
  const AssetRef<AnimationClip>* find(std::string_view name) const;
  void op_play(const std::string& name) { play(name); }

  std::vector<AssetRef<AnimationClip>> _clips;
  AssetRef<AnimationClip> _clip;
  bool _playAutomatically = true;

  ClipPlayback playback_;
  std::vector<AssetRef<AnimationClip>> queue_;
  PoseBinding sample_pose_;
};

}  // namespace engine
