/*
 * Works out how long a .wav or .ogg file plays from its headers, without decoding any sound.
 * load_audio_clip picks the parser by file extension and hands it the open stream and the file's
 * size. wav_length walks the chunks from the front, while ogg_length looks only at the two ends of
 * the file. A parser that rejects the file returns no value and leaves the reason in why, which
 * the loader prefixes with the sound's name. An Ogg stream whose length can't be worked out counts
 * as a success with length 0.
 */
#include "engine/io/audio_clip.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/data/whole_file.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Built byte by byte, so the result doesn't depend on the machine's byte order or on alignment:
// 0x44 0xAC gives 0xAC44, 44100.
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint64_t le64(const unsigned char* p) {
  return static_cast<std::uint64_t>(le32(p)) | (static_cast<std::uint64_t>(le32(p + 4)) << 32);
}

// Reads up to n bytes at offset; returns how many it got.
std::size_t read_at(std::ifstream& in, std::uint64_t offset, unsigned char* out, std::size_t n) {
  // A short read leaves the stream's fail bit set, and seekg would then do nothing. Clearing it
  // lets one stream serve many reads.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in) return 0;
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<std::size_t>(in.gcount());
}

// Fields stand in the order of the format chunk's first 16 bytes; wav_length fills them by
// position, so reordering them would mix up the values.
struct WavFormat {
  std::uint16_t code = 0;
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint32_t byte_rate = 0;
  std::uint16_t block_align = 0;
  std::uint16_t bits = 0;
};

constexpr std::uint16_t wav_pcm = 1;
constexpr std::uint16_t wav_float = 3;
constexpr std::uint16_t wav_extensible = 0xFFFE;

bool check_format(const WavFormat& f, std::string& why) {
  // PCM, MS ADPCM, float, A-law, mu-law, IMA ADPCM, extensible: what the mixer decodes.
  constexpr std::array<std::uint16_t, 7> known = {1, 2, 3, 6, 7, 0x11, wav_extensible};
  if (std::find(known.begin(), known.end(), f.code) == known.end()) {
    why = "unsupported WAV encoding (format code " + std::to_string(f.code) + ")";
    return false;
  }
  // wav_length divides by these values, so a zero has to be turned away here.
  if (f.channels == 0 || f.sample_rate == 0 || f.byte_rate == 0 || f.block_align == 0) {
    why = "WAV format has a zero channel count, sample rate, byte rate or block size";
    return false;
  }
  // In these encodings a block holds one sample per channel: 2 channels of 16 bits need blocks of
  // 4 bytes. The compressed ones size their blocks differently and skip this test.
  if (f.code == wav_pcm || f.code == wav_float || f.code == wav_extensible) {
    const bool bits_ok = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32 || f.bits == 64;
    if (!bits_ok || f.block_align != f.channels * (f.bits / 8)) {
      why = "WAV format is inconsistent (" + std::to_string(f.channels) + " channels of " +
            std::to_string(f.bits) + " bits in blocks of " + std::to_string(f.block_align) + " bytes)";
      return false;
    }
  }
  return true;
}

std::optional<float> wav_length(std::ifstream& in, std::uint64_t size, std::string& why) {
  unsigned char riff[12];
  if (read_at(in, 0, riff, sizeof riff) < sizeof riff || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    why = "not a WAV file (no RIFF/WAVE header)";
    return std::nullopt;
  }
  std::optional<WavFormat> format;
  std::uint64_t pos = sizeof riff;
  // Fewer than 8 bytes left can't hold a chunk header, so they end the walk. Positions are 64-bit
  // and chunk lengths 32-bit, which keeps the sums below from wrapping.
  while (pos + 8 <= size) {
    unsigned char head[8];
    if (read_at(in, pos, head, sizeof head) < sizeof head) break;
    const std::string id(reinterpret_cast<const char*>(head), 4);
    const std::uint64_t length = le32(head + 4);
    const std::uint64_t body = pos + 8;
    if (body + length > size) {
      why = "truncated WAV file: chunk '" + id + "' declares " + std::to_string(length) + " bytes, " +
            std::to_string(size - body) + " remain";
      return std::nullopt;
    }
    if (id == "fmt ") {
      unsigned char f[16];
      // Longer format chunks are fine: the extra bytes are stepped over with the rest of the
      // chunk.
      if (length < sizeof f || read_at(in, body, f, sizeof f) < sizeof f) {
        why = "WAV format chunk is too short";
        return std::nullopt;
      }
      format = WavFormat{le16(f), le16(f + 2), le32(f + 4), le32(f + 8), le16(f + 12), le16(f + 14)};
      if (!check_format(*format, why)) return std::nullopt;
    } else if (id == "data") {
      if (!format) {
        why = "WAV data comes before its format chunk";
        return std::nullopt;
      }
      const WavFormat& f = *format;
      const bool plain = f.code == wav_pcm || f.code == wav_float || f.code == wav_extensible;
      // The integer division drops an incomplete last block: 176400 bytes in blocks of 4 are 44100
      // frames, 1 second at 44100 Hz.
      if (plain) return static_cast<float>(static_cast<double>(length / f.block_align) / f.sample_rate);
      // Compressed blocks don't map to a fixed number of bytes per sample, so the header's byte
      // rate gives the time.
      return static_cast<float>(static_cast<double>(length) / f.byte_rate);
    }
    pos = body + length + (length & 1);  // chunks are padded to an even size
  }
  why = format ? "WAV file has no data chunk (it may be truncated)"
               : "WAV file has no format chunk (it may be truncated)";
  return std::nullopt;
}

constexpr std::size_t ogg_page_header = 27;
constexpr std::uint64_t ogg_no_granule = ~std::uint64_t{0};

// The bounds test comes first and covers the whole fixed header, so callers may read the granule
// and serial fields of a page found here.
bool ogg_page_at(const std::vector<unsigned char>& b, std::size_t i) {
  return i + ogg_page_header <= b.size() && std::memcmp(b.data() + i, "OggS", 4) == 0 && b[i + 4] == 0;
}

std::optional<float> ogg_length(std::ifstream& in, std::uint64_t size, std::string& why) {
  constexpr std::size_t window = 64 * 1024;
  std::vector<unsigned char> first(static_cast<std::size_t>(std::min<std::uint64_t>(size, window)));
  first.resize(read_at(in, 0, first.data(), first.size()));
  if (!ogg_page_at(first, 0)) {
    why = "not an Ogg file (no OggS page at the start)";
    return std::nullopt;
  }
  // Remembered so that the search at the end passes over pages of other streams in the same file.
  const std::uint32_t serial = le32(first.data() + 14);
  const std::size_t segments = first[26];
  // One length byte per segment sits between the fixed header and the packet: with 1 segment the
  // packet starts at byte 28.
  const std::size_t packet = ogg_page_header + segments;

  // The rate the granule positions count in, and the samples to skip at the start.
  double rate = 0;
  std::uint64_t skip = 0;
  if (packet + 16 <= first.size() && std::memcmp(first.data() + packet, "\x01vorbis", 7) == 0) {
    rate = le32(first.data() + packet + 12);
  } else if (packet + 12 <= first.size() && std::memcmp(first.data() + packet, "OpusHead", 8) == 0) {
    rate = 48000;  // Opus granules always count at 48 kHz
    // Opus granules include these lead-in samples, which are never heard.
    skip = le16(first.data() + packet + 10);
  }
  if (rate <= 0) return 0.0f;

  // The last page of the stream carries the total sample count.
  const std::uint64_t tail_start = size > window ? size - window : 0;
  // A page is at most 27 + 255 + 255 * 255 = 65307 bytes, so the window has room for a whole last
  // page.
  std::vector<unsigned char> tail(static_cast<std::size_t>(size - tail_start));
  tail.resize(read_at(in, tail_start, tail.data(), tail.size()));
  // Searches backwards from the last offset where a header fits: with 100 bytes i starts at 74 and
  // the first one tried is 73. A tail shorter than a header skips the loop instead of wrapping
  // below zero.
  for (std::size_t i = tail.size() >= ogg_page_header ? tail.size() - ogg_page_header + 1 : 0; i-- > 0;) {
    if (!ogg_page_at(tail, i) || le32(tail.data() + i + 14) != serial) continue;
    const std::uint64_t granule = le64(tail.data() + i + 6);
    // No packet ends on such a page, so it carries no position and the search goes on to an
    // earlier one.
    if (granule == ogg_no_granule) continue;
    // Comparing first keeps the unsigned subtraction from wrapping. An Opus granule of 48312 with
    // 312 to skip gives 48000 samples, 1 second.
    return granule > skip ? static_cast<float>(static_cast<double>(granule - skip) / rate) : 0.0f;
  }
  return 0.0f;
}

std::string lower_extension(const fs::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

std::shared_ptr<Asset> load_audio_clip(const fs::path& file, const std::string& content_path,
                                       std::string& error) {
  const std::string name = "sound '" + content_path + "': ";
  const std::string ext = lower_extension(file);
  if (ext != ".wav" && ext != ".ogg") {
    error = name + "unsupported file type '" + ext + "' (use .wav or .ogg)";
    return nullptr;
  }
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing; size means
  // nothing until ec has been checked.
  const std::uint64_t size = fs::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) {
    error = name + "cannot be read" + (ec ? ": " + ec.message() : std::string{});
    return nullptr;
  }
  if (size > AudioClip::max_file_bytes) {
    error = name + too_large_text(AudioClip::max_file_bytes);
    return nullptr;
  }
  std::string why;
  const std::optional<float> length = ext == ".wav" ? wav_length(in, size, why) : ogg_length(in, size, why);
  if (!length) {
    error = name + why;
    return nullptr;
  }
  return std::make_shared<AudioClip>(*length, file);
}

}  // namespace engine
