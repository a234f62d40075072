#pragma once
// The engine's AudioOutput on SDL2_mixer. Each source (by source_id) plays on a mixer channel of its
// own while it sounds: a new play on a source cuts its previous sound on that channel; different
// sources play together (channels are added when all are taken). Volume and mute are the channel's
// volume (a muted sound plays on silently); loop repeats until stopped. Each sound file is decoded
// once and kept.
//
// Without an audio device (Mix_OpenAudio fails, as on CI machines) or for a file the mixer cannot
// decode, the game goes on silent: sounds are not heard, but is_playing() still follows them by
// their clip's length on the real clock (a looping sound until it is stopped), so game logic that
// waits for a sound to end behaves as with sound.
//
// Opens SDL's audio subsystem itself; destroy it after every user (the engine's scenes).
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/audio_output.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Whether there is a device to play on; otherwise why not.
  bool available() const { return open_; }
  const std::string& error() const { return error_; }

  void play(const AudioPlay& play) override;
  void stop(std::uint64_t source_id) override;
  void set_volume(std::uint64_t source_id, float volume) override;
  void set_mute(std::uint64_t source_id, bool mute) override;
  bool is_playing(std::uint64_t source_id) const override;

  // The mixer channel a source sounds on, or -1.
  int channel_of(std::uint64_t source_id) const;
  // Sound files decoded so far.
  std::size_t decoded_files() const { return chunks_.size(); }
  // Problems with sound files, each file once.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  struct Source {
    int channel = -1;
    float volume = 1;
    bool mute = false;
    // The silent stand-in: when the sound began and how long it lasts (< 0: until stopped).
    bool silent = false;
    std::uint64_t silent_start_ms = 0;
    double silent_length = 0;
  };

  Mix_Chunk* chunk_for(const AudioPlay& play);
  int free_channel();
  void apply_volume(const Source& s) const;

  bool open_ = false;
  bool audio_subsystem_ = false;
  std::string error_;
  std::unordered_map<std::uint64_t, Source> sources_;
  std::vector<std::uint64_t> channel_owner_;  // by channel; 0: none
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; nullptr: could not be decoded
  std::vector<std::string> problems_;
};

}  // namespace engine
