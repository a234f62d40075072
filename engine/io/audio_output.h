#pragma once
// The audio backend: the SDL platform plays through the mixer, headless runs record.
// Each source (an AudioSource, by its object's id) is one channel: a new play on a source cuts the
// sound it was playing; different sources play together.
//
// The engine finds it as a service: engine.set_service<AudioOutput>(&output). Sources stop their
// sounds when their scene unloads, so the output must outlive the engine's scenes, or be cleared with
// engine.set_service<AudioOutput>(nullptr) before it goes. With no output the game is silent.
#include <cstdint>
#include <string>

#include "engine/data/asset.h"
#include "engine/io/audio_clip.h"

namespace engine {

struct AudioPlay {
  std::uint64_t source_id = 0;
  std::string source_path;  // the source object's path, for logs and tests ("/Level/Viktorina")
  AssetRef<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  bool loop = false;
  bool mute = false;  // a muted sound still plays (and finishes) silently
  int index = -1;     // a label from the game: "sound 2 of this controller"; -1 when none
  std::uint64_t frame = 0;  // the engine frame it started in
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void play(const AudioPlay& play) = 0;
  virtual void stop(std::uint64_t source_id) = 0;
  virtual void set_volume(std::uint64_t source_id, float volume) = 0;
  virtual void set_mute(std::uint64_t source_id, bool mute) = 0;
  virtual bool is_playing(std::uint64_t source_id) const = 0;
};

}  // namespace engine
