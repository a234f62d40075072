#pragma once
// The headless audio backend: nothing is heard, everything is recorded, so tests can check which
// sounds a player would have heard (by source path and index) and when.
//
// A looping sound plays until stopped. A sound that does not loop plays until its clip's length has
// passed on the engine's unscaled game time (a paused game does not pause sound); a clip of unknown
// length (0) counts as finished once the frame it started in is over.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/io/audio_output.h"

namespace engine {

struct AudioStop {
  std::uint64_t source_id = 0;
  std::uint64_t frame = 0;
  bool was_playing = false;  // false when the source was already silent
};

class RecordingAudioOutput : public AudioOutput {
 public:
  explicit RecordingAudioOutput(const GameTime& time) : time_(time) {}

  void play(const AudioPlay& play) override;
  void stop(std::uint64_t source_id) override;
  void set_volume(std::uint64_t source_id, float volume) override;
  void set_mute(std::uint64_t source_id, bool mute) override;
  bool is_playing(std::uint64_t source_id) const override;

  // Every play and every stop, in the order they were asked for.
  const std::vector<AudioPlay>& plays() const { return plays_; }
  const std::vector<AudioStop>& stops() const { return stops_; }
  // The source's channel volume and mute now (set by its last play and later changes); 1 and false
  // for a source never heard of.
  float volume(std::uint64_t source_id) const;
  bool muted(std::uint64_t source_id) const;
  // Forgets the records; sounds that are playing go on.
  void clear_records();

 private:
  struct Channel {
    AudioPlay play;
    double started = 0;  // unscaled game time
    std::uint64_t started_frame = 0;
    bool playing = false;
  };

  const GameTime& time_;
  std::unordered_map<std::uint64_t, Channel> channels_;
  std::vector<AudioPlay> plays_;
  std::vector<AudioStop> stops_;
};

}  // namespace engine
