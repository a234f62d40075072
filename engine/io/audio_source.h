#pragma once
// A sound player on a scene object. Each source is one channel of the audio backend, named by its
// object's id: playing again cuts the sound it was playing, while sounds of different sources play
// together (so an object carries at most one AudioSource).
//
// - play() does nothing while the component is disabled or its object inactive, or without a clip.
// - _playOnAwake plays the clip when the component starts.
// - Disabling the component, deactivating its object (or an ancestor), destroying it or unloading
//   its scene stops its sound.
// - Volume and mute changes reach a sound that is playing; loop applies from the next play.
// The backend is the engine's AudioOutput service; without one the game runs silent.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "engine/io/audio_clip.h"

namespace engine {

class AudioOutput;

class AudioSource : public Component {
 public:
  const AssetRef<AudioClip>& clip() const { return _clip; }
  void set_clip(AssetRef<AudioClip> clip) { _clip = std::move(clip); }
  float volume() const { return _volume; }
  // Clamped to 0..1.
  void set_volume(float volume);
  bool loop() const { return _loop; }
  void set_loop(bool loop) { _loop = loop; }
  bool mute() const { return _mute; }
  void set_mute(bool mute);
  bool play_on_awake() const { return _playOnAwake; }
  void set_play_on_awake(bool play) { _playOnAwake = play; }

  // index labels the sound for tests and logs ("sound 0 of this controller"); -1 when none.
  void play(int index);
  void play() { play(-1); }
  void stop();
  bool is_playing() const;

  void start() override;
  void on_disable() override;

  static void reflect(TypeBuilder<AudioSource>& t);

 private:
  AudioOutput* output() const;

  AssetRef<AudioClip> _clip;
  float _volume = 1.0f;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = false;
};

}  // namespace engine
