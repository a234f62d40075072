// Samples to 16-bit PCM, the WAV layout, and replacing files without leaving half of one.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/temp_dir.h"
#include "tools/sounds/wav_file.h"

namespace vetrik::sounds {
namespace {

using engine::test::read_file;
using engine::test::TempDir;
using engine::test::write_file;

TEST(ToPcm16, RoundsToTheNearestStepAndClampsAtFullScale) {
  struct Case {
    float in;
    std::int16_t out;
  };
  // Full scale is 32767 on both sides, so -1 gives -32767 and -32768 is not used. 0.5 scales to
  // 16383.5 and rounds away from zero to 16384, and likewise below zero. The values at 0.4 and 0.6
  // of a step tell rounding from truncation.
  const std::vector<Case> cases{{0.0f, 0},         {1.0f, 32767},           {-1.0f, -32767},
                                {1.5f, 32767},     {-7.0f, -32767},         {0.5f, 16384},
                                {-0.5f, -16384},   {0.4f / 32767, 0},       {0.6f / 32767, 1},
                                {-0.6f / 32767, -1}, {0.70f, 22937}};
  for (const Case& c : cases) {
    const float in[] = {c.in};
    EXPECT_EQ(to_pcm16(in).at(0), c.out) << c.in;
  }
}

// Lowest byte first. Each byte passes through unsigned char because plain char may be signed:
// 44100 is stored as 44 AC 00 00 in hex, and a signed AC would fill the upper bits with ones.
std::uint32_t le32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

TEST(WavBytes, LaysOutAMonoSixteenBitPcmFile) {
  const std::vector<std::int16_t> pcm{0, 1, -1, 32767, -32767, 0x1234, 7};
  const std::string b = wav_bytes(pcm, 44100);
  // A 44-byte header and two bytes per sample: 7 samples make 58 bytes, and the size field at 4
  // holds 50 because it leaves out the first 8.
  ASSERT_EQ(b.size(), 44u + 2 * pcm.size());
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(le32(b, 4), b.size() - 8);
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(le32(b, 16), 16u);
  EXPECT_EQ(le16(b, 20), 1u) << "PCM";
  EXPECT_EQ(le16(b, 22), 1u) << "mono";
  EXPECT_EQ(le32(b, 24), 44100u);
  EXPECT_EQ(le32(b, 28), 88200u) << "bytes per second";
  EXPECT_EQ(le16(b, 32), 2u) << "bytes per frame";
  EXPECT_EQ(le16(b, 34), 16u);
  EXPECT_EQ(b.substr(36, 4), "data");
  EXPECT_EQ(le32(b, 40), 2 * pcm.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    // The cast back to signed restores negative samples: -1 is read as 65535 first.
    EXPECT_EQ(static_cast<std::int16_t>(le16(b, 44 + 2 * i)), pcm[i]) << i;
  }
  // No samples still give a complete header.
  EXPECT_EQ(wav_bytes({}, 44100).size(), 44u);
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporary) {
  TempDir dir;
  // Longer than its replacement, so writing over it without cutting it short would leave a tail of
  // old text.
  write_file(dir / "a.wav", "old contents, longer than the new");
  std::string error;
  ASSERT_TRUE(write_file_atomically(dir / "a.wav", "new", error)) << error;
  EXPECT_EQ(read_file(dir / "a.wav"), "new");
  // The explicit length keeps the leading zero byte, where a plain C string would end at once.
  // This file did not exist before, so creating is covered as well as replacing.
  ASSERT_TRUE(write_file_atomically(dir / "b.wav", std::string("\0\1\2", 3), error)) << error;
  EXPECT_EQ(read_file(dir / "b.wav"), std::string("\0\1\2", 3));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.wav", "b.wav"}));
}

TEST(WriteFileAtomically, ReportsWhatItCannotWriteAndCleansUp) {
  TempDir dir;
  std::string error;
  // The parent folder is not made on demand; the write fails and names the path.
  EXPECT_FALSE(write_file_atomically(dir / "missing" / "a.wav", "x", error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;

  // A folder in the way of the file: the temporary is written but cannot take its place.
  std::filesystem::create_directories(dir / "taken.wav" / "inside");
  // Cleared so that the check below sees only what this call reports.
  error.clear();
  EXPECT_FALSE(write_file_atomically(dir / "taken.wav", "x", error));
  EXPECT_NE(error.find("taken.wav"), std::string::npos) << error;
  // The listing covers the whole folder: the temporary is gone, the folder in the way is still
  // there, and "missing" was not created.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"taken.wav"}));
}

}  // namespace
}  // namespace vetrik::sounds
