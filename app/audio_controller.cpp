/*
 * Plays one clip of a list through a single source, which is either given in advance or looked up
 * on the same object.
 */
#include "app/audio_controller.h"

#include "engine/core/scene_object.h"

namespace vetrik {

void AudioController::start() {
  if (!_audioSource) _audioSource = object().get_component<engine::AudioSource>();
}

void AudioController::PlaySound(int index) {
  // A sound asked for before this controller started still finds its source.
  if (!_audioSource) _audioSource = object().get_component<engine::AudioSource>();
  // The sign is tested before the cast to an unsigned index; with three clips, 0 to 2 pass.
  if (!_audioSource || index < 0 || index >= static_cast<int>(_audioClips.size())) return;
  _audioSource->set_clip(_audioClips[static_cast<std::size_t>(index)]);
  _audioSource->play(index);
}

void AudioController::reflect(engine::TypeBuilder<AudioController>& t) {
  t.field("_audioClips", &AudioController::_audioClips);
  t.field("_audioSource", &AudioController::_audioSource);
  t.op("PlaySound", &AudioController::PlaySound);
}

}  // namespace vetrik
