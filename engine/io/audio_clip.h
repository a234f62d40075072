#pragma once
// A sound asset (kind "sound"): an effect or a music track in a .wav or .ogg file under content/.
// The clip only knows its file and its length; the audio backend decodes the file itself.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  static constexpr const char* asset_kind = "sound";
  // The backend reads the file whole. The content's longest music takes 2.8 MB; this is some twelve
  // minutes of CD-quality stereo.
  static constexpr std::uintmax_t max_file_bytes = 128u << 20;

  explicit AudioClip(float length = 0.0f, std::filesystem::path file = {})
      : length_(length), file_(std::move(file)) {}

  // In seconds; 0 when unknown (an Ogg stream whose codec we do not read, or a clip made in code).
  float length() const { return length_; }
  // The file the clip was loaded from; empty for a clip made in code.
  const std::filesystem::path& file() const { return file_; }

 private:
  float length_;
  std::filesystem::path file_;
};

// The loader for AssetStore::add_loader("sound", load_audio_clip). Accepts .wav (the RIFF/WAVE
// header gives the length) and .ogg (the stream's first and last pages give the length of Vorbis and
// Opus streams, other codecs load with length 0). Anything else, or a file that is not what its
// extension says, or a WAV cut short, fails with a message naming the problem.
std::shared_ptr<Asset> load_audio_clip(const std::filesystem::path& file, const std::string& content_path,
                                       std::string& error);

}  // namespace engine
