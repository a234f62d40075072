// Audio sources in engine scenes, heard through the recording output.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/io/audio_source.h"
#include "engine/io/recording_audio_output.h"
#include "engine/io/register_io_types.h"

namespace engine {
namespace {

// Runs AudioSource components in a real Engine and checks what reaches a RecordingAudioOutput,
// which notes plays and stops with their source and frame. clip() makes a clip of a chosen length
// with no sound file behind it, and the Sound fixture steps time by a fixed 1/60 s, so lengths
// turn into frame counts. Its tests create sources, run at least one frame so that they start,
// then play, change or turn them off and read the records. The one test outside the fixture has no
// output at all.
AssetRef<AudioClip> clip(float seconds, const std::string& path = "sounds/a.wav") {
  auto c = std::make_shared<AudioClip>(seconds);
  c->set_path(path);
  return c;
}

class Sound : public ::testing::Test {
 public:
  Sound() {
    e.time().set_fixed_step(1.0f / 60.0f);
    e.set_service<AudioOutput>(&out);
  }
  // The output goes before the engine's scenes, whose sources stop their sounds as they unload.
  ~Sound() override { e.set_service<AudioOutput>(nullptr); }

  // The scene owns the component, so the reference is good only until the object is destroyed or
  // its scene is unloaded.
  AudioSource& source(const std::string& name, AssetRef<AudioClip> c, SceneObject* parent = nullptr) {
    AudioSource& a = scene.create_object(name, parent).add_component<AudioSource>();
    a.set_clip(std::move(c));
    return a;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) e.step();
  }

  Engine e;
  // Takes the engine's clock, so e must be declared before it.
  RecordingAudioOutput out{e.time()};
  Scene& scene = e.scenes().create_scene("t");
};

TEST_F(Sound, PlayRecordsWhatWasPlayedWhereAndHow) {
  SceneObject& panel = scene.create_object("Panel");
  AudioSource& a = source("Speaker", clip(2.0f, "sounds/hello.wav"), &panel);
  a.set_volume(0.5f);
  a.set_loop(true);
  a.set_mute(true);
  frames(3);
  a.play(4);
  ASSERT_EQ(out.plays().size(), 1u);
  const AudioPlay& p = out.plays()[0];
  EXPECT_EQ(p.source_id, a.object().id());
  // The path is built from the names of the parents down to the object.
  EXPECT_EQ(p.source_path, "/Panel/Speaker");
  EXPECT_EQ(p.clip, a.clip());
  EXPECT_FLOAT_EQ(p.volume, 0.5f);
  EXPECT_TRUE(p.loop);
  EXPECT_TRUE(p.mute);
  EXPECT_EQ(p.index, 4);
  // Three frames have run, so the play is noted in frame 3.
  EXPECT_EQ(p.frame, 3u);
  EXPECT_TRUE(a.is_playing());

  a.play();
  EXPECT_EQ(out.plays().back().index, -1) << "no index is -1";
}

TEST_F(Sound, ANewPlayOnASourceCutsItsPreviousSound) {
  AudioSource& a = source("A", clip(10.0f, "sounds/long.wav"));
  // A loop does not end by itself, so if the first sound outlived the second play(), is_playing()
  // would still be true at the end.
  a.set_loop(true);
  frames(1);
  a.play(0);
  a.set_clip(clip(0.1f, "sounds/short.wav"));
  a.set_loop(false);
  a.play(1);
  ASSERT_EQ(out.plays().size(), 2u);
  EXPECT_EQ(out.plays()[1].clip->path(), "sounds/short.wav");
  // The short clip lasts 0.1 * 60 = 6 frames, so 12 are well past its end.
  frames(12);
  EXPECT_FALSE(a.is_playing()) << "the looping sound was replaced by the short one, which is over";
}

TEST_F(Sound, TwoSourcesPlayTogether) {
  AudioSource& a = source("A", clip(1.0f));
  AudioSource& b = source("B", clip(1.0f));
  frames(1);
  a.play(0);
  b.play(1);
  EXPECT_TRUE(a.is_playing());
  EXPECT_TRUE(b.is_playing());
  a.stop();
  EXPECT_FALSE(a.is_playing());
  EXPECT_TRUE(b.is_playing());
  ASSERT_EQ(out.stops().size(), 1u);
  // Stops are matched by the object's id, which is why stopping A leaves B playing.
  EXPECT_EQ(out.stops()[0].source_id, a.object().id());
  EXPECT_TRUE(out.stops()[0].was_playing);
}

TEST_F(Sound, ASoundEndsAfterItsLengthOnUnscaledTime) {
  AudioSource& a = source("A", clip(0.5f));
  e.time().set_time_scale(0.0f);  // a paused game does not pause sound
  frames(1);
  a.play();
  // 0.5 s is 30 frames of 1/60 s: after 29 the sound still plays, and one more ends it.
  frames(29);
  EXPECT_TRUE(a.is_playing()) << "29 of 30 frames";
  frames(1);
  EXPECT_FALSE(a.is_playing());
}

TEST_F(Sound, ASoundOfUnknownLengthEndsWithItsFrame) {
  // A length of 0 stands for unknown. The sound counts as playing for the rest of the frame it
  // began in, and is over once the next one has run.
  AudioSource& a = source("A", clip(0.0f));
  frames(1);
  a.play();
  EXPECT_TRUE(a.is_playing());
  frames(1);
  EXPECT_FALSE(a.is_playing());
}

TEST_F(Sound, ALoopPlaysUntilStopped) {
  AudioSource& a = source("A", clip(0.1f));
  a.set_loop(true);
  frames(1);
  a.play();
  // 120 frames are 2 s, twenty times the length of the clip.
  frames(120);
  EXPECT_TRUE(a.is_playing());
  a.stop();
  EXPECT_FALSE(a.is_playing());
  // Stopping a silent source is still recorded, with was_playing false.
  a.stop();
  ASSERT_EQ(out.stops().size(), 2u);
  EXPECT_TRUE(out.stops()[0].was_playing);
  EXPECT_FALSE(out.stops()[1].was_playing);
  // One frame before play() and 120 after it make 121.
  EXPECT_EQ(out.stops()[0].frame, 121u);
}

TEST_F(Sound, EveryWayOfTurningASourceOffStopsItsSound) {
  struct Case {
    const char* what;
    // Takes the fixture as well as the source, because unloading a scene goes through the engine.
    std::function<void(Sound&, AudioSource&)> silence;
  };
  const Case cases[] = {
      {"disable the component", [](Sound&, AudioSource& a) { a.set_enabled(false); }},
      {"deactivate its object", [](Sound&, AudioSource& a) { a.object().set_active(false); }},
      {"deactivate a parent", [](Sound&, AudioSource& a) { a.object().parent()->set_active(false); }},
      {"destroy its object", [](Sound&, AudioSource& a) { a.object().destroy(); }},
      {"unload its scene", [](Sound& t, AudioSource&) { t.e.scenes().create_scene("next"); }},
  };
  for (const Case& c : cases) {
    // Creating a scene unloads the one before, as the last case relies on, so each round builds
    // its objects in its own scene and not in the fixture's.
    Scene& s = e.scenes().create_scene(c.what);
    AudioSource& a = s.create_object("Speaker", &s.create_object("Parent")).add_component<AudioSource>();
    a.set_clip(clip(5.0f));
    a.set_loop(true);
    frames(1);
    a.play();
    // Copied before the source is silenced: some cases destroy the object, and a must not be used
    // after that.
    const std::uint64_t id = a.object().id();
    // Drops the records so far, including any stop from unloading the previous scene, so that
    // exactly one stop is expected below. The sound itself goes on, as was_playing shows.
    out.clear_records();
    c.silence(*this, a);
    EXPECT_FALSE(out.is_playing(id)) << c.what;
    ASSERT_EQ(out.stops().size(), 1u) << c.what;
    EXPECT_TRUE(out.stops()[0].was_playing) << c.what;
  }
}

TEST_F(Sound, TurnedOffSourcesAndSourcesWithoutAClipPlayNothing) {
  AudioSource& off = source("Off", clip(1.0f));
  AudioSource& hidden = source("Hidden", clip(1.0f));
  AudioSource& empty = source("Empty", nullptr);
  frames(1);
  off.set_enabled(false);
  hidden.object().set_active(false);
  off.play();
  hidden.play();
  empty.play();
  EXPECT_TRUE(out.plays().empty());
  EXPECT_TRUE(out.stops().empty()) << "silent sources are not stopped when turned off";
}

TEST_F(Sound, PlayOnAwakePlaysWhenTheSourceStarts) {
  AudioSource& awake = source("Awake", clip(1.0f, "sounds/music.ogg"));
  // Set before the first frame, since the flag is acted on when the component starts.
  awake.set_play_on_awake(true);
  source("Quiet", clip(1.0f));
  EXPECT_TRUE(out.plays().empty()) << "not before the first frame";
  frames(1);
  ASSERT_EQ(out.plays().size(), 1u);
  EXPECT_EQ(out.plays()[0].source_path, "/Awake");
  EXPECT_EQ(out.plays()[0].frame, 1u);
  frames(5);
  EXPECT_EQ(out.plays().size(), 1u) << "once, at start";
}

TEST_F(Sound, VolumeAndMuteReachAPlayingSound) {
  AudioSource& a = source("A", clip(5.0f));
  frames(1);
  a.play();
  // The change is made after play(), so it has to be passed on to the sound already running.
  a.set_volume(0.25f);
  EXPECT_FLOAT_EQ(out.volume(a.object().id()), 0.25f);
  a.set_mute(true);
  EXPECT_TRUE(out.muted(a.object().id()));
  // The volume is clamped to 0..1, so 3 becomes 1 and -1 becomes 0, for the source and the output
  // alike.
  a.set_volume(3.0f);
  EXPECT_FLOAT_EQ(a.volume(), 1.0f);
  EXPECT_FLOAT_EQ(out.volume(a.object().id()), 1.0f);
  a.set_volume(-1.0f);
  EXPECT_FLOAT_EQ(a.volume(), 0.0f);
  a.set_mute(false);
  // A new play takes the source's settings as they are now: volume 0 and not muted.
  a.play();
  EXPECT_FALSE(out.plays().back().mute);
  EXPECT_FLOAT_EQ(out.plays().back().volume, 0.0f);
}

// With no AudioOutput service set, every call must still be harmless. The source keeps its own
// settings, so the volume reads back as 0.5, but it does not report that it is playing.
TEST(SoundWithoutOutput, TheGameIsSilentNotBroken) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  AudioSource& a = s.create_object("A").add_component<AudioSource>();
  a.set_clip(clip(1.0f));
  a.set_play_on_awake(true);
  e.step();
  a.play(2);
  a.set_volume(0.5f);
  a.set_mute(true);
  EXPECT_FALSE(a.is_playing());
  a.stop();
  a.set_enabled(false);
  EXPECT_FLOAT_EQ(a.volume(), 0.5f);
}

TEST_F(Sound, RegisteredTypeHasItsFieldsDefaultsAndOperations) {
  // The type must be registered before the registry is asked for it.
  register_io_types();
  const TypeInfo* info = TypeRegistry::global().find("AudioSource");
  ASSERT_TRUE(info);
  for (const char* f : {"_clip", "_volume", "_loop", "_mute", "_playOnAwake"}) EXPECT_TRUE(info->field(f)) << f;
  const auto made = info->instantiate();
  const auto* fresh = dynamic_cast<const AudioSource*>(made.get());
  ASSERT_TRUE(fresh);
  EXPECT_FLOAT_EQ(fresh->volume(), 1.0f);
  EXPECT_FALSE(fresh->loop());
  EXPECT_FALSE(fresh->mute());
  EXPECT_FALSE(fresh->play_on_awake());

  AudioSource& a = source("A", clip(1.0f));
  a.set_loop(true);
  frames(1);
  // An operation can be sent with its type name, as here, or bare, as "Stop" is below; both reach
  // the one source and return 1.
  EXPECT_EQ(send_operation(a.object(), "AudioSource.Play"), 1);
  EXPECT_TRUE(a.is_playing());
  EXPECT_EQ(send_operation(a.object(), "Stop"), 1);
  EXPECT_FALSE(a.is_playing());
}

}  // namespace
}  // namespace engine
