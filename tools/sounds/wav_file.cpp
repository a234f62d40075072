/*
 * Converts float samples to 16-bit integers, lays them out behind a header as one byte string, and
 * puts that on disk through a temporary file. Integers are split by shifts, so the bytes don't
 * depend on the machine's byte order.
 */
#include "tools/sounds/wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vetrik::sounds {

namespace {

void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v) {
  // The low half goes first: 0x12345678 is stored as 78 56 34 12.
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::vector<std::int16_t> to_pcm16(std::span<const float> samples) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  for (const float x : samples) {
    const double clamped = std::clamp(static_cast<double>(x), -1.0, 1.0);
    // Scaling by 32767 on both sides keeps the result in range: -1.0 becomes -32767, and 0.5 gives
    // 16383.5, rounded to 16384.
    pcm.push_back(static_cast<std::int16_t>(std::lround(clamped * 32767.0)));
  }
  return pcm;
}

std::string wav_bytes(std::span<const std::int16_t> pcm, int rate) {
  constexpr std::uint32_t channels = 1;
  constexpr std::uint32_t bytes_per_sample = 2;
  const auto data_size = static_cast<std::uint32_t>(pcm.size() * bytes_per_sample);
  std::string out;
  out.reserve(44 + data_size);
  out += "RIFF";
  // This size counts what follows the field: 4 bytes for "WAVE", 24 for the "fmt " chunk, 8 for
  // the data chunk's header, then the samples.
  put32(out, 36 + data_size);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, static_cast<std::uint32_t>(rate));
  put32(out, static_cast<std::uint32_t>(rate) * channels * bytes_per_sample);
  put16(out, channels * bytes_per_sample);
  put16(out, 8 * bytes_per_sample);
  out += "data";
  put32(out, data_size);
  for (const std::int16_t s : pcm) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool write_file_atomically(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late failure such as a full disk shows in the stream's state
  // before the rename. A failed open is caught by the same check.
  out.close();
  std::error_code ec;
  if (!out) {
    error = temp.string() + ": cannot write";
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, file, ec);
  if (!ec) return true;
  // Another build writing the same sound at the same moment may have renamed the shared temporary
  // first; its bytes are the same as ours, so that is success.
  if (!std::filesystem::exists(temp) && read_all(file) == bytes) return true;
  // The message is built before the cleanup, because remove overwrites ec.
  error = file.string() + ": cannot replace (" + ec.message() + ")";
  std::filesystem::remove(temp, ec);
  return false;
}

}  // namespace vetrik::sounds
