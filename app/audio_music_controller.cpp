/*
 * Starts a looping track by index and fades it through a flag: StopMusic() only raises _estStop,
 * and update() then lowers the volume a step per frame until it is no longer above zero.
 */
#include "app/audio_music_controller.h"

#include "engine/core/scene_object.h"

namespace vetrik {

void AudioMusicController::start() {
  _estStop = false;
  if (!_audioSource) _audioSource = object().get_component<engine::AudioSource>();
}

void AudioMusicController::PlaySound(int index) {
  if (!_audioSource) _audioSource = object().get_component<engine::AudioSource>();
  if (!_audioSource || index < 0 || index >= static_cast<int>(_audioMusic.size())) return;
  _audioSource->set_volume(kVolume);
  _audioSource->set_loop(true);
  _audioSource->set_clip(_audioMusic[static_cast<std::size_t>(index)]);
  _audioSource->play(index);
}

void AudioMusicController::update() {
  // From 0.1 in steps of 0.006, sixteen frames leave about 0.004, the seventeenth uses that up,
  // and the next one clears the flag.
  if (!_estStop || !_audioSource) return;
  if (_audioSource->volume() > 0)
    _audioSource->set_volume(_audioSource->volume() - kFadeStep);
  else
    _estStop = false;
}

void AudioMusicController::reflect(engine::TypeBuilder<AudioMusicController>& t) {
  t.field("_audioMusic", &AudioMusicController::_audioMusic);
  t.field("_audioSource", &AudioMusicController::_audioSource);
  t.op("PlaySound", &AudioMusicController::PlaySound);
  t.op("StopMusic", &AudioMusicController::StopMusic);
}

}  // namespace vetrik
