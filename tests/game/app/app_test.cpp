// The registry, the scene changer and sound, driven through the headless harness on a small
// two-scene build list.
#include <gtest/gtest.h>

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/audio_music_controller.h"
#include "app/level_changer_controller.h"
#include "app/mute_controller.h"
#include "games/register_game_types.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/audio_source.h"
#include "engine/ui/image.h"
#include "platform/headless/harness.h"

namespace {

using vetrik::ApplicationController;

// Drives the scene changer, the registry and sound frame by frame through a headless harness on
// the test data under game/app. The fixture loads scene 0 and steps one frame, so a test begins
// with the fade-in still running; one that needs input unblocked steps 0.6 s first. Requests go in
// through the controllers, stepped frames carry them out, and the results are read back from the
// harness: the scenes loaded, the sounds started, the display settings. The registry is reached
// through static calls and is shared by all the tests of a process.
class AppTest : public ::testing::Test {
 protected:
  AppTest() : h(options()) {
    // Static state outlives the fixture, so without this a test could meet controller pointers
    // left from an earlier test's harness, which is already destroyed.
    ApplicationController::Reset();
    EXPECT_TRUE(h.load_scene(0)) << (h.errors().empty() ? "" : h.errors().front());
    h.step();
  }
  // Runs while h is being initialised, so the game's types are registered before the harness
  // exists and before any scene is loaded.
  static engine::HarnessOptions options() {
    vetrik::register_game_types();
    engine::HarnessOptions o;
    o.content_root = VETRIK_TEST_DATA "/game/app";
    return o;
  }
  // Looked up afresh on every call: a scene load replaces the object, and a reference kept across
  // it would dangle.
  vetrik::LevelChangerController& changer() { return *h.component<vetrik::LevelChangerController>("LevelChanger"); }
  void register_scene() {
    ApplicationController::InitLevel(h.engine(), &changer(), h.component<vetrik::AudioController>("Canvas"),
                                     h.component<vetrik::AudioMusicController>("Music"));
  }

  engine::Harness h;
};

// Still blocked after 0.4 s and free after 0.6 s, so the fade-in ends between the two.
TEST_F(AppTest, InputStaysBlockedUntilTheFadeInHasEnded) {
  EXPECT_TRUE(ApplicationController::DoNot());
  h.step_seconds(0.4f);
  EXPECT_TRUE(ApplicationController::DoNot());
  h.step_seconds(0.2f);
  EXPECT_FALSE(ApplicationController::DoNot());
}

TEST_F(AppTest, AFadeStartedFromAPausedGameStillRunsAndLoadsTheScene) {
  h.step_seconds(0.6f);
  h.engine().time().set_time_scale(0);
  ASSERT_FALSE(ApplicationController::DoNot());
  changer().FadeToLevel(1);
  // FadeToLevel itself puts the scale back from 0 to 1, before any frame is stepped.
  EXPECT_EQ(h.engine().time().time_scale(), 1.0f);
  EXPECT_EQ(changer().LevelToLoad(), 1);
  // The scene on its way out takes no more input, nor the next one during its fade-in.
  EXPECT_TRUE(ApplicationController::DoNot());
  // These 0.6 s cover the fade-out and the load, but not the new scene's fade-in, which needs
  // another 0.6 s before input is free.
  h.step_seconds(0.6f);
  EXPECT_EQ(h.scene_loads(), std::vector<int>({0, 1}));
  EXPECT_EQ(h.scene().name(), "Second");
  EXPECT_TRUE(ApplicationController::DoNot());
  h.step_seconds(0.6f);
  EXPECT_FALSE(ApplicationController::DoNot());
}

TEST_F(AppTest, TheLastSceneAskedForDuringAFadeIsTheOneLoaded) {
  h.step_seconds(0.6f);
  changer().FadeToLevel(0);
  h.step_seconds(0.2f);
  // Comes 0.2 s into the fade towards scene 0 and replaces that target with 1, the scene after the
  // current one.
  changer().FadeToNextLevel();
  h.step_seconds(0.6f);
  EXPECT_EQ(h.scene().name(), "Second");
  h.step_seconds(0.6f);
  changer().RestartLevel();
  h.step_seconds(0.6f);
  EXPECT_EQ(h.scene().name(), "Second");
  // The name alone can't show a restart, as it is "Second" before and after. The list can: 0 from
  // the fixture, 1 from the replaced request, 1 again from the restart.
  EXPECT_EQ(h.scene_loads(), std::vector<int>({0, 1, 1}));
}

TEST_F(AppTest, ADeferredRequestFadesOnTheNextFrame) {
  h.step_seconds(0.6f);
  changer().LevelToLoad(1);
  // The target is set first, then the flag; the changer picks both up on its next frame and clears
  // the flag, so one request starts one fade.
  changer().IsOut(true);
  h.step();
  EXPECT_FALSE(changer().IsOut());
  h.step_seconds(0.6f);
  EXPECT_EQ(h.scene().name(), "Second");
}

TEST_F(AppTest, ASceneNotMadeYetIsReportedAndTheLevelSelectionComesInstead) {
  h.step_seconds(0.6f);
  changer().FadeToLevel(2);
  h.step_seconds(0.6f);
  // Scene 2 leaves no entry in the list of loads; 9 stands in its place.
  EXPECT_EQ(h.scene_loads(), std::vector<int>({0, 9}));
}

TEST_F(AppTest, WithoutALevelSelectionTheFadeComesBackAndThePlayerMayGoOn) {
  // With two entries left, neither the requested scene 5 nor the fallback 9 exists. The current
  // scene then stays, and its animator has to return to FadeIn, or the player would be left with
  // input blocked.
  h.engine().scenes().set_build_list({"scenes/first.yaml", "scenes/second.yaml"});
  h.step_seconds(0.6f);
  changer().FadeToLevel(5);
  h.step_seconds(0.6f);
  EXPECT_EQ(h.scene().name(), "First");
  ASSERT_FALSE(h.engine().scenes().last_errors().empty());
  EXPECT_NE(h.engine().scenes().last_errors().front().find("scene 5 is not in the build list"), std::string::npos);
  EXPECT_EQ(h.component<engine::Animator>("LevelChanger")->current_state(), "FadeIn");
  h.step_seconds(0.6f);
  EXPECT_FALSE(ApplicationController::DoNot());
}

TEST_F(AppTest, InitLevelAppliesTheFrameRateAndKeepsExactlyWhatItIsGiven) {
  register_scene();
  EXPECT_EQ(h.display().target_frame_rate(), 60);
  EXPECT_TRUE(h.display().vsync());
  EXPECT_EQ(ApplicationController::LevelChangeCtrl(), &changer());
  EXPECT_NE(ApplicationController::AudioMusicCtrl(), nullptr);
  // A scene without music drops the previous scene's controller.
  ApplicationController::InitLevel(h.engine(), &changer(), h.component<vetrik::AudioController>("Canvas"), nullptr);
  EXPECT_EQ(ApplicationController::AudioMusicCtrl(), nullptr);
}

TEST_F(AppTest, InitLevelAppliesTheFrameRateEvenWithoutASceneChanger) {
  // Values other than the expected ones, so that 60 and vsync on can only come from InitLevel.
  h.display().set_target_frame_rate(30);
  h.display().set_vsync(false);
  ApplicationController::InitLevel(h.engine(), nullptr, nullptr, nullptr);
  EXPECT_EQ(h.display().target_frame_rate(), 60);
  EXPECT_TRUE(h.display().vsync());
  EXPECT_EQ(ApplicationController::LevelChangeCtrl(), nullptr);
}

TEST_F(AppTest, InactiveObjectsAreFoundByNameOnlyThroughTheRegistry) {
  EXPECT_EQ(h.scene().find("Hidden"), nullptr);
  engine::SceneObject* hidden = ApplicationController::GetGameObjectInScene(h.scene(), "Hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->active_self());
  // The name is matched with its case.
  EXPECT_EQ(ApplicationController::GetGameObjectInScene(h.scene(), "hidden"), nullptr);
}

TEST_F(AppTest, ANewEffectCutsTheLastOneOfItsControllerButNotOfAnother) {
  auto& canvas = *h.component<vetrik::AudioController>("Canvas");
  auto& other = *h.component<vetrik::AudioController>("Other");
  canvas.PlaySound(0);
  canvas.PlaySound(1);
  other.PlaySound(0);
  canvas.PlaySound(7);  // no such clip: nothing plays
  h.step();
  // The log keeps a sound that was cut, so it holds three entries in call order while only two
  // sources are playing.
  ASSERT_EQ(h.sounds().size(), 3u);
  EXPECT_EQ(h.sounds()[0].source_path, "/Canvas");
  EXPECT_EQ(h.sounds()[1].index, 1);
  EXPECT_EQ(h.sounds()[1].clip->path(), "sounds/pop.wav");
  const auto canvas_id = h.sounds()[1].source_id;
  const auto other_id = h.sounds()[2].source_id;
  EXPECT_NE(canvas_id, other_id);
  EXPECT_TRUE(h.audio().is_playing(canvas_id));
  EXPECT_TRUE(h.audio().is_playing(other_id));
  // One channel per source: the second effect replaced the first on it.
  EXPECT_EQ(h.sounds()[0].source_id, canvas_id);
}

TEST_F(AppTest, MusicPlaysQuietlyInALoopAndFadesOutFrameByFrame) {
  auto& music = *h.component<vetrik::AudioMusicController>("Music");
  music.PlaySound(0);
  ASSERT_EQ(h.sounds().size(), 1u);
  EXPECT_TRUE(h.sounds()[0].loop);
  EXPECT_FLOAT_EQ(h.sounds()[0].volume, 0.1f);
  music.StopMusic();
  h.step(16);
  EXPECT_GT(music.AudioSource()->volume(), 0.0f);
  EXPECT_TRUE(music.EstStop());
  h.step(2);
  // Compared exactly: the fade has to land on 0, not near it or below. From 0.1 the volume is
  // above 0 after 16 frames, 0 after 18, and the stop flag is down after 19.
  EXPECT_EQ(music.AudioSource()->volume(), 0.0f);
  h.step();
  EXPECT_FALSE(music.EstStop());
  EXPECT_TRUE(h.audio().is_playing(h.sounds()[0].source_id));  // on at volume 0 until the scene goes
}

TEST_F(AppTest, MuteSilencesOnlyTheMusicAndTwiceRestoresIt) {
  register_scene();
  auto& music = *h.component<vetrik::AudioMusicController>("Music");
  music.PlaySound(0);
  auto& mute = *h.component<vetrik::MuteController>("MuteButton");
  auto& image = *h.component<engine::Image>("MuteButton");
  const auto music_id = h.sounds()[0].source_id;
  // Lets the fade-in finish, so that the tap comes when input is no longer blocked.
  h.step_seconds(0.6f);
  ASSERT_TRUE(h.tap("MuteButton"));
  EXPECT_TRUE(mute.EstMute());
  EXPECT_TRUE(h.audio().muted(music_id));
  EXPECT_EQ(image.sprite()->path(), "pictures/button.svg");
  // An effect started while the music is muted must still be heard.
  h.component<vetrik::AudioController>("Canvas")->PlaySound(0);
  EXPECT_FALSE(h.sounds().back().mute);
  mute.MuteButton();
  EXPECT_FALSE(mute.EstMute());
  EXPECT_FALSE(h.audio().muted(music_id));
  EXPECT_FALSE(image.sprite());  // the scene gave no unmuted picture
}

}  // namespace
