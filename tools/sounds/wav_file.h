#pragma once
// 16-bit PCM mono WAV files, written so that a reader never sees half a file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace vetrik::sounds {

// Full scale is 32767; values are rounded to the nearest step and clamped to [-1, 1] first.
std::vector<std::int16_t> to_pcm16(std::span<const float> samples);

// A complete file: the 44-byte RIFF/WAVE header (one "fmt " and one "data" chunk) and the samples,
// little-endian.
std::string wav_bytes(std::span<const std::int16_t> pcm, int rate);

// Writes `bytes` to `<file>.tmp` and renames it over `file`, so a build running alongside reads the
// old file or the new one. Returns false with `error` set when it cannot.
bool write_file_atomically(const std::filesystem::path& file, const std::string& bytes, std::string& error);

}  // namespace vetrik::sounds
