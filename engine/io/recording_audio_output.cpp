/*
 * Keeps a log of requests and, per source id, a channel from which the current state is answered.
 * No timer ends a sound: is_playing works it out from the game time when asked.
 */
#include "engine/io/recording_audio_output.h"

namespace engine {

void RecordingAudioOutput::play(const AudioPlay& play) {
  plays_.push_back(play);
  // Playing again reuses the source's channel: the start time restarts, and volume and mute come
  // from the new request.
  Channel& ch = channels_[play.source_id];
  ch.play = play;
  ch.started = time_.unscaled_time();
  ch.started_frame = time_.frame_count();
  ch.playing = true;
}

void RecordingAudioOutput::stop(std::uint64_t source_id) {
  // This must be read before the flag below is cleared, or the record would say false each time.
  const bool was = is_playing(source_id);
  stops_.push_back({source_id, time_.frame_count(), was});
  if (auto it = channels_.find(source_id); it != channels_.end()) it->second.playing = false;
}

void RecordingAudioOutput::set_volume(std::uint64_t source_id, float volume) {
  // An unknown source gets a silent channel here, so volume() reports the value until a play
  // replaces it.
  channels_[source_id].play.volume = volume;
}

void RecordingAudioOutput::set_mute(std::uint64_t source_id, bool mute) {
  channels_[source_id].play.mute = mute;
}

bool RecordingAudioOutput::is_playing(std::uint64_t source_id) const {
  auto it = channels_.find(source_id);
  if (it == channels_.end() || !it->second.playing) return false;
  const AudioPlay& p = it->second.play;
  if (p.loop) return true;
  const float length = p.clip ? p.clip->length() : 0.0f;
  if (length <= 0) return time_.frame_count() == it->second.started_frame;
  // With a start at 10 and a length of 2, the sound plays at 11.5 and is over at 12.
  return time_.unscaled_time() - it->second.started < length;
}

float RecordingAudioOutput::volume(std::uint64_t source_id) const {
  auto it = channels_.find(source_id);
  return it == channels_.end() ? 1.0f : it->second.play.volume;
}

bool RecordingAudioOutput::muted(std::uint64_t source_id) const {
  auto it = channels_.find(source_id);
  return it != channels_.end() && it->second.play.mute;
}

void RecordingAudioOutput::clear_records() {
  plays_.clear();
  stops_.clear();
}

}  // namespace engine
