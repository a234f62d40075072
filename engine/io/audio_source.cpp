/*
 * Passes a scene object's sound settings to the engine's AudioOutput, which is looked up anew on
 * each call, so no pointer to it can go stale here. The settings live in the component, and play()
 * copies them into one AudioPlay record. The object's id names the channel in every call to the
 * output.
 */
#include "engine/io/audio_source.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/io/audio_output.h"

namespace engine {

AudioOutput* AudioSource::output() const { return engine().find_service<AudioOutput>(); }

void AudioSource::set_volume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  AudioOutput* out = output();
  // With nothing playing, the value is only stored and goes out with the next play().
  if (out && out->is_playing(object().id())) out->set_volume(object().id(), _volume);
}

void AudioSource::set_mute(bool mute) {
  _mute = mute;
  AudioOutput* out = output();
  if (out && out->is_playing(object().id())) out->set_mute(object().id(), _mute);
}

void AudioSource::play(int index) {
  if (!_clip || !is_active_and_enabled()) return;
  AudioOutput* out = output();
  if (!out) return;
  // Scene files may set _volume out of range; the backend always gets 0..1.
  const float volume = std::clamp(_volume, 0.0f, 1.0f);
  const std::uint64_t frame = engine().time().frame_count();
  out->play({object().id(), object().path(), _clip, volume, _loop, _mute, index, frame});
}

void AudioSource::stop() {
  if (AudioOutput* out = output()) out->stop(object().id());
}

bool AudioSource::is_playing() const {
  const AudioOutput* out = output();
  return out && out->is_playing(object().id());
}

void AudioSource::start() {
  if (_playOnAwake) play();
}

void AudioSource::on_disable() {
  if (is_playing()) stop();
}

void AudioSource::reflect(TypeBuilder<AudioSource>& t) {
  // The defaults repeat the class's member initialisers; keep the two in step. The cast picks the
  // play() without an index, so "Play" labels its sound -1.
  t.field("_clip", &AudioSource::_clip)
      .field("_volume", &AudioSource::_volume, 1.0f)
      .field("_loop", &AudioSource::_loop, false)
      .field("_mute", &AudioSource::_mute, false)
      .field("_playOnAwake", &AudioSource::_playOnAwake, false)
      .op("Play", static_cast<void (AudioSource::*)()>(&AudioSource::play))
      .op("Stop", &AudioSource::stop);
}

}  // namespace engine
