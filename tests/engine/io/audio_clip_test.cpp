// The sound loader: lengths from WAV headers and Ogg pages, and clear refusals of broken files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "engine/data/asset_store.h"
#include "engine/io/audio_clip.h"
#include "temp_dir.h"

namespace engine {
namespace {

using test::TempDir;
using test::write_file;
namespace fs = std::filesystem;

// Builds WAV and Ogg files byte by byte in strings, writes them to a temporary directory and
// checks the length or the error that load_audio_clip gives back. The put functions append
// little-endian integers whatever the host's byte order, and the chunk, page and codec header
// builders are made from them. The fixture's load() stores the bytes under a given name and loads
// them, and that name's extension decides which format the loader expects. Broken files come from
// cutting or altering valid ones, or from seeded random bytes. The last test reaches the same
// loader through an AssetStore.
void put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
// The low half goes first, so 0x12345678 is stored as 78 56 34 12; put64 does the same with its
// two 32-bit halves.
void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}
void put64(std::string& s, std::uint64_t v) {
  put32(s, static_cast<std::uint32_t>(v));
  put32(s, static_cast<std::uint32_t>(v >> 32));
}

// The defaults describe an empty mono 16-bit file at 44100 Hz. Tests override them with designated
// initialisers, which must follow the order of declaration, so moving a field breaks the cases
// that name it.
struct WavSpec {
  // The format tag at the start of the fmt chunk: the cases use 3 for float samples and 0x55 for
  // MP3.
  std::uint16_t code = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 44100;
  std::uint16_t bits = 16;
  std::uint32_t frames = 0;
  const char* list_chunk = nullptr;  // the body of a LIST chunk between fmt and data, if any
  bool data_before_format = false;
};

// The stored size leaves out the padding that brings an odd body to an even length: "abc" records
// 3 but takes up 4 bytes.
std::string chunk(const std::string& id, const std::string& body) {
  std::string c = id;
  put32(c, static_cast<std::uint32_t>(body.size()));
  c += body;
  if (body.size() % 2) c += '\0';
  return c;
}

std::string wav(const WavSpec& w) {
  std::string fmt;
  // Bytes per frame over all channels: stereo 8-bit gives 2 * 1 = 2. The division drops the
  // remainder, so 12-bit mono gives 1.
  const std::uint16_t block = static_cast<std::uint16_t>(w.channels * (w.bits / 8));
  put16(fmt, w.code);
  put16(fmt, w.channels);
  put32(fmt, w.rate);
  put32(fmt, w.rate * block);
  put16(fmt, block);
  put16(fmt, w.bits);
  std::string samples(static_cast<std::size_t>(w.frames) * block, '\x11');
  std::string body = "WAVE";
  const std::string f = chunk("fmt ", fmt), d = chunk("data", samples);
  const std::string list = w.list_chunk ? chunk("LIST", w.list_chunk) : std::string();
  // The LIST chunk is left out when the data comes first.
  body += w.data_before_format ? d + f : f + list + d;
  std::string out = "RIFF";
  // The RIFF size counts "WAVE" and the chunks, but not the 8 bytes of "RIFF" and the size itself.
  put32(out, static_cast<std::uint32_t>(body.size()));
  return out + body;
}

// Loads bytes written to a file of the given name.
struct Loaded {
  // Null when the load failed, or when the loaded asset is not an AudioClip.
  std::shared_ptr<const AudioClip> clip;
  std::string error;
};

class SoundFiles : public ::testing::Test {
 protected:
  Loaded load(const std::string& name, const std::string& bytes) {
    const fs::path file = dir / name;
    write_file(file, bytes);
    Loaded out;
    // The loader gets two names: the real path to open, and the "sounds/" path that its messages
    // are expected to quote.
    out.clip = std::dynamic_pointer_cast<const AudioClip>(load_audio_clip(file, "sounds/" + name, out.error));
    return out;
  }
  TempDir dir;
};

TEST_F(SoundFiles, WavLengthComesFromItsHeader) {
  struct Case {
    const char* what;
    WavSpec spec;
    // Frames divided by rate: 16000 / 8000 = 2 s, and channels do not enter into it. In the 24-bit
    // case the loader must step over the padding byte after "abc" to find the data chunk.
    float seconds;
  };
  const Case cases[] = {
      {"mono 16-bit", {.frames = 22050}, 0.5f},
      {"stereo 8-bit", {.channels = 2, .rate = 8000, .bits = 8, .frames = 16000}, 2.0f},
      {"float 32-bit", {.code = 3, .rate = 48000, .bits = 32, .frames = 12000}, 0.25f},
      {"24-bit after an odd-sized chunk",
       {.rate = 1000, .bits = 24, .frames = 1500, .list_chunk = "abc"},
       1.5f},
      {"silent", {.frames = 0}, 0.0f},
  };
  for (const Case& c : cases) {
    const Loaded r = load("clip.wav", wav(c.spec));
    ASSERT_TRUE(r.clip) << c.what << ": " << r.error;
    EXPECT_NEAR(r.clip->length(), c.seconds, 1e-6) << c.what;
    EXPECT_EQ(r.clip->file(), dir / "clip.wav");
  }
}

TEST_F(SoundFiles, ExtensionIsCaseInsensitive) {
  const Loaded r = load("CLICK.WAV", wav({.frames = 4410}));
  ASSERT_TRUE(r.clip) << r.error;
  EXPECT_NEAR(r.clip->length(), 0.1f, 1e-6);
}

TEST_F(SoundFiles, EveryTruncatedWavIsRefused) {
  const std::string full = wav({.frames = 50, .list_chunk = "info"});
  // The whole file has to load first, so that each refusal in the loop is due to the cut alone.
  ASSERT_TRUE(load("cut.wav", full).clip);
  for (std::size_t n = 0; n < full.size(); ++n) {
    const Loaded r = load("cut.wav", full.substr(0, n));
    EXPECT_FALSE(r.clip) << "cut to " << n << " bytes";
    EXPECT_NE(r.error.find("sounds/cut.wav"), std::string::npos) << r.error;
  }
  // 50 mono 16-bit frames are 100 bytes, so losing 10 cuts into the samples while the headers stay
  // whole. The 8-byte cut below ends just before "WAVE".
  EXPECT_NE(load("cut.wav", full.substr(0, full.size() - 10)).error.find("truncated"), std::string::npos);
  EXPECT_NE(load("cut.wav", full.substr(0, 8)).error.find("not a WAV file"), std::string::npos);
}

TEST_F(SoundFiles, BrokenWavHeadersAreRefusedWithTheReason) {
  // Put together by hand because wav() writes a full 16-byte format body, and this case needs one
  // of only 4 bytes.
  std::string short_format = "WAVE" + chunk("fmt ", "abcd") + chunk("data", "xx");
  std::string short_format_file = "RIFF";
  put32(short_format_file, static_cast<std::uint32_t>(short_format.size()));
  short_format_file += short_format;
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"no channels", wav({.channels = 0, .frames = 10}), "zero channel count"},
      {"12-bit samples", wav({.bits = 12, .frames = 10}), "inconsistent"},
      {"mp3 inside", wav({.code = 0x55, .frames = 10}), "unsupported WAV encoding"},
      {"data first", wav({.frames = 10, .data_before_format = true}), "before its format"},
      {"format chunk too short", short_format_file, "too short"},
      {"not RIFF", "RIFX" + wav({.frames = 10}).substr(4), "not a WAV file"},
  };
  for (const Case& c : cases) {
    const Loaded r = load("bad.wav", c.bytes);
    EXPECT_FALSE(r.clip) << c.what;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.what << ": " << r.error;
  }
}

TEST_F(SoundFiles, RandomBytesNeverCrashTheLoader) {
  // The fixed seed gives the same files on every run, so a failure can be repeated from its
  // number.
  std::mt19937 rng(7);
  for (int i = 0; i < 300; ++i) {
    // Lengths run from 0 to 199, so empty files can come up too.
    std::string bytes(rng() % 200, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
    // Half of them look like WAV files until their first chunk.
    if (i % 2) bytes = wav({.frames = 1}).substr(0, 12) + bytes;
    for (const char* name : {"noise.wav", "noise.ogg"}) {
      const Loaded r = load(name, bytes);
      // Exactly one of clip and error may be set: a null clip needs a message, and a loaded clip
      // needs an empty one.
      EXPECT_NE(r.clip == nullptr, r.error.empty()) << name << " #" << i;
      if (r.clip) {
        EXPECT_TRUE(std::isfinite(r.clip->length()) && r.clip->length() >= 0);
      }
    }
  }
  EXPECT_NE(load("noise.wav", "hello").error.find("not a WAV file"), std::string::npos);
  EXPECT_NE(load("noise.ogg", "hello").error.find("not an Ogg file"), std::string::npos);
}

// One Ogg page holding one packet.
std::string ogg_page(std::uint64_t granule, std::uint32_t serial, const std::string& packet) {
  std::string p = "OggS";
  // The version and the header flags, both 0: no page built here is marked as the start or the end
  // of its stream.
  p += '\0';
  p += '\0';
  put64(p, granule);
  put32(p, serial);
  put32(p, 0);  // sequence
  put32(p, 0);  // checksum: not read
  // A packet's length is written as a run of 255s closed by one smaller byte, 0 if need be: 60000
  // = 235 * 255 + 75 takes 236 entries. The number of entries must fit in one byte, so a packet
  // can have at most 254 * 255 + 254 = 65024 bytes.
  const std::size_t full = packet.size() / 255;
  p += static_cast<char>(full + 1);
  p += std::string(full, '\xFF');
  p += static_cast<char>(packet.size() % 255);
  return p + packet;
}

// Makes a 30-byte Vorbis identification header. Vorbis granules count samples at this rate, so it
// is what turns a page position into seconds.
std::string vorbis_head(std::uint32_t rate) {
  std::string h = "\x01vorbis";
  put32(h, 0);
  h += '\x01';
  put32(h, rate);
  put32(h, 0);
  put32(h, 0);
  put32(h, 0);
  h += '\xB8';
  h += '\x01';
  return h;
}

// pre_skip is the number of samples to drop at the start of an Opus stream; they are counted in
// the granules and must be taken off the length.
std::string opus_head(std::uint16_t pre_skip) {
  std::string h = "OpusHead";
  h += '\x01';
  h += '\x01';
  put16(h, pre_skip);
  put32(h, 44100);  // the input's rate: granules still count at 48 kHz
  put16(h, 0);
  h += '\0';
  return h;
}

TEST_F(SoundFiles, OggLengthComesFromTheLastPageOfTheStream) {
  const std::uint32_t serial = 0x1234;
  const std::string filler(60000, 'v');  // big pages: the first and last pages are far apart
  // The length is 44100 / 22050 = 2 s, from the third page. The two pages after it must be passed
  // over: a granule of all ones means that no packet ends on that page, and the last page has
  // another serial number.
  const std::string vorbis = ogg_page(0, serial, vorbis_head(22050)) + ogg_page(22050, serial, filler) +
                             ogg_page(44100, serial, filler) + ogg_page(~std::uint64_t{0}, serial, "cont") +
                             ogg_page(999999, serial + 1, "another stream");
  Loaded r = load("music.ogg", vorbis);
  ASSERT_TRUE(r.clip) << r.error;
  EXPECT_NEAR(r.clip->length(), 2.0f, 1e-6);

  // (48000 * 3 + 312 - 312) / 48000 = 3 s; forgetting the pre-skip would give slightly more.
  const std::string opus = ogg_page(0, serial, opus_head(312)) + ogg_page(48000 * 3 + 312, serial, filler);
  r = load("voice.ogg", opus);
  ASSERT_TRUE(r.clip) << r.error;
  EXPECT_NEAR(r.clip->length(), 3.0f, 1e-6);

  r = load("other.ogg", ogg_page(0, serial, "fLaC-ish header") + ogg_page(1000, serial, filler));
  ASSERT_TRUE(r.clip) << r.error;
  EXPECT_EQ(r.clip->length(), 0.0f) << "a codec we do not read has an unknown length";

  // The first page takes 27 + 1 + 30 = 58 bytes, so 100 bytes keep the whole fixed header of the
  // second page, whose granule gives 22050 / 22050 = 1 s.
  r = load("cut.ogg", vorbis.substr(0, 100));
  ASSERT_TRUE(r.clip) << r.error;
  EXPECT_NEAR(r.clip->length(), 1.0f, 1e-6) << "a stream cut short lasts as far as its last page";
  // Only 2 bytes of the second page are left, too few to hold its granule.
  r = load("cut.ogg", vorbis.substr(0, 60));
  ASSERT_TRUE(r.clip) << r.error;
  EXPECT_EQ(r.clip->length(), 0.0f) << "a stream cut before any timed page";
}

TEST_F(SoundFiles, OtherFileTypesAndMissingFilesAreRefused) {
  EXPECT_NE(load("song.mp3", "ID3").error.find("unsupported file type '.mp3'"), std::string::npos);
  std::string error;
  // load() would create the file first, so the missing one is asked for directly.
  EXPECT_FALSE(load_audio_clip(dir / "missing.wav", "sounds/missing.wav", error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST_F(SoundFiles, AssetStoreLoadsSoundsThroughTheLoader) {
  fs::create_directories(dir / "content" / "sounds");
  write_file(dir / "content" / "sounds" / "click.wav", wav({.rate = 8000, .frames = 800}));
  write_file(dir / "content" / "sounds" / "broken.wav", "RIFF");
  AssetStore store(dir / "content");
  // The store finds its loader by asset kind, so this comes before the first get().
  store.add_loader(AudioClip::asset_kind, load_audio_clip);

  const AssetRef<AudioClip> clip = store.get<AudioClip>("sounds/click.wav");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.1f, 1e-6);
  EXPECT_EQ(clip->path(), "sounds/click.wav");
  EXPECT_EQ(store.get<AudioClip>("sounds/click.wav"), clip) << "loaded once";

  std::string error;
  EXPECT_FALSE(store.load("sound", "sounds/broken.wav", error));
  EXPECT_NE(error.find("sounds/broken.wav"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
