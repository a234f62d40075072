// Sound on SDL2_mixer with SDL's dummy audio device (nothing is heard, the mixer runs as usual), and
// without any device at all.
#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "platform_test_support.h"

namespace engine {
namespace {

// A mono 16-bit WAV of a quiet tone.
void write_wav(const std::filesystem::path& file, float seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) < 25 ? 1000 : -1000));
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::use_offscreen_sdl();
    write_wav(dir / "short.wav", 0.05f);
    write_wav(dir / "long.wav", 5.0f);
    short_clip = std::make_shared<AudioClip>(0.05f, dir / "short.wav");
    long_clip = std::make_shared<AudioClip>(5.0f, dir / "long.wav");
  }

  static AudioPlay play_of(std::uint64_t source, AssetRef<AudioClip> clip, bool loop = false) {
    AudioPlay p;
    p.source_id = source;
    p.clip = std::move(clip);
    p.loop = loop;
    return p;
  }

  // Waits, up to a generous limit, for a sound to end.
  static bool ends(const SdlAudioOutput& audio, std::uint64_t source) {
    for (int i = 0; i < 200 && audio.is_playing(source); ++i) SDL_Delay(10);
    return !audio.is_playing(source);
  }

  test::TempDir dir{"audio"};
  AssetRef<AudioClip> short_clip;
  AssetRef<AudioClip> long_clip;
};

TEST_F(SdlAudioTest, EachSourceHasItsOwnChannelAndANewPlayCutsTheOld) {
  SdlAudioOutput audio;
  ASSERT_TRUE(audio.available()) << audio.error();
  audio.play(play_of(1, long_clip));
  audio.play(play_of(2, long_clip));
  EXPECT_TRUE(audio.is_playing(1));
  EXPECT_TRUE(audio.is_playing(2));
  EXPECT_NE(audio.channel_of(1), audio.channel_of(2));

  const int channel = audio.channel_of(1);
  audio.play(play_of(1, short_clip));  // cuts the long sound of source 1
  EXPECT_EQ(audio.channel_of(1), channel);
  EXPECT_TRUE(ends(audio, 1));
  EXPECT_TRUE(audio.is_playing(2));  // the other source goes on
  audio.stop(2);
  EXPECT_FALSE(audio.is_playing(2));
  EXPECT_FALSE(audio.is_playing(99));
  EXPECT_EQ(audio.decoded_files(), 2u);  // each file once
}

TEST_F(SdlAudioTest, LoopsPlayUntilStoppedAndFreeChannelsAreReused) {
  SdlAudioOutput audio;
  ASSERT_TRUE(audio.available()) << audio.error();
  audio.play(play_of(1, short_clip, true));
  audio.play(play_of(2, short_clip));
  EXPECT_TRUE(ends(audio, 2));
  EXPECT_TRUE(audio.is_playing(1));
  audio.stop(1);
  EXPECT_FALSE(audio.is_playing(1));
  // Source 2's channel is free again: a new source takes a free channel rather than adding one.
  audio.play(play_of(3, long_clip));
  EXPECT_GE(audio.channel_of(3), 0);
  EXPECT_LT(audio.channel_of(3), 2);

  // More sources than channels: channels are added.
  for (std::uint64_t s = 10; s < 50; ++s) audio.play(play_of(s, long_clip));
  for (std::uint64_t s = 10; s < 50; ++s) EXPECT_TRUE(audio.is_playing(s)) << s;
  EXPECT_GE(Mix_AllocateChannels(-1), 41);
}

TEST_F(SdlAudioTest, VolumeAndMuteAreTheChannelsVolume) {
  SdlAudioOutput audio;
  ASSERT_TRUE(audio.available()) << audio.error();
  AudioPlay p = play_of(1, long_clip);
  p.volume = 0.5f;
  audio.play(p);
  const int ch = audio.channel_of(1);
  EXPECT_EQ(Mix_Volume(ch, -1), 64);
  audio.set_mute(1, true);
  EXPECT_EQ(Mix_Volume(ch, -1), 0);
  EXPECT_TRUE(audio.is_playing(1));  // a muted sound plays on silently
  audio.set_volume(1, 1.0f);
  EXPECT_EQ(Mix_Volume(ch, -1), 0);
  audio.set_mute(1, false);
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME);
  audio.set_volume(1, 7.0f);
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameGoesOnSilentWithSoundsTakingTheirTime) {
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  SdlAudioOutput audio;
  EXPECT_FALSE(audio.available());
  EXPECT_FALSE(audio.error().empty());
  audio.play(play_of(1, short_clip));
  audio.play(play_of(2, long_clip, true));
  EXPECT_TRUE(audio.is_playing(1));
  EXPECT_EQ(audio.channel_of(1), -1);
  EXPECT_TRUE(ends(audio, 1));
  EXPECT_TRUE(audio.is_playing(2));
  audio.set_volume(2, 0.2f);
  audio.set_mute(2, true);
  audio.stop(2);
  EXPECT_FALSE(audio.is_playing(2));
}

TEST_F(SdlAudioTest, AFileTheMixerCannotDecodeIsReportedOnceAndPlaysSilently) {
  SdlAudioOutput audio;
  ASSERT_TRUE(audio.available()) << audio.error();
  dir.write("broken.wav", "RIFF....WAVEnothing here");
  auto broken = std::make_shared<AudioClip>(0.05f, dir / "broken.wav");
  audio.play(play_of(1, broken));
  audio.play(play_of(1, broken));
  ASSERT_EQ(audio.problems().size(), 1u);
  EXPECT_NE(audio.problems()[0].find("broken.wav"), std::string::npos);
  EXPECT_TRUE(ends(audio, 1));
  // A clip made in code has no file: silent, and over at once.
  audio.play(play_of(2, std::make_shared<AudioClip>()));
  EXPECT_FALSE(audio.is_playing(2));
}

}  // namespace
}  // namespace engine
