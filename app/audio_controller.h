#pragma once
// Sound effects by index from the controller's own list: an index means something only together
// with its controller (on mini-game objects 0 is the press, 1 the release). One source per
// controller, so a new effect cuts off the one still playing on it.
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "engine/io/audio_clip.h"
#include "engine/io/audio_source.h"

namespace vetrik {

class AudioController : public engine::Component {
 public:
  const std::vector<engine::AssetRef<engine::AudioClip>>& AudioClips() const { return _audioClips; }
  void AudioClips(std::vector<engine::AssetRef<engine::AudioClip>> clips) { _audioClips = std::move(clips); }
  engine::AudioSource* AudioSource() const { return _audioSource; }
  void AudioSource(engine::AudioSource* source) { _audioSource = source; }

  // An index outside the list plays nothing.
  void PlaySound(int index);

  void start() override;

  static void reflect(engine::TypeBuilder<AudioController>& t);

 private:
  std::vector<engine::AssetRef<engine::AudioClip>> _audioClips;
  engine::AudioSource* _audioSource = nullptr;
};

}  // namespace vetrik
