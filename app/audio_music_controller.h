#pragma once
// One looping music track at a low volume, faded out frame by frame before a scene change.
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "engine/io/audio_clip.h"
#include "engine/io/audio_source.h"

namespace vetrik {

class AudioMusicController : public engine::Component {
 public:
  static constexpr float kVolume = 0.1f;
  // Per frame: about 17 frames from the playing volume to silence.
  static constexpr float kFadeStep = 0.006f;

  const std::vector<engine::AssetRef<engine::AudioClip>>& AudioMusic() const { return _audioMusic; }
  void AudioMusic(std::vector<engine::AssetRef<engine::AudioClip>> music) { _audioMusic = std::move(music); }
  engine::AudioSource* AudioSource() const { return _audioSource; }
  void AudioSource(engine::AudioSource* source) { _audioSource = source; }
  bool EstStop() const { return _estStop; }
  void EstStop(bool stop) { _estStop = stop; }

  // An index outside the list plays nothing.
  void PlaySound(int index);
  void StopMusic() { _estStop = true; }

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<AudioMusicController>& t);

 private:
  std::vector<engine::AssetRef<engine::AudioClip>> _audioMusic;
  engine::AudioSource* _audioSource = nullptr;
  bool _estStop = false;
};

}  // namespace vetrik
