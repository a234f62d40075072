// The animation player: named clips, play / queue / stop, lengths, sampling and its operations.
#include "engine/anim/animation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_test_support.h"

namespace engine {
namespace {

using anim_test::add_event;
using anim_test::marker_clip;
using ::testing::ElementsAre;

// One object with clips A (0.5 s, x = 1), B (0.5 s, x = 2) and C (looping 1 s, x = 3); step 0.25 s.
class Player : public anim_test::AnimTest {
 protected:
  // The obj member is declared first and so already exists when anim is initialised from it.
  Player() : anim(obj.add_component<Animation>()) {
    // With automatic play off, nothing moves until a test calls play, so every frame count starts
    // from that call.
    anim.set_play_automatically(false);
    anim.add_clip(marker_clip("A", 0.5f, 1));
    anim.add_clip(marker_clip("B", 0.5f, 2));
    anim.add_clip(marker_clip("C", 1, 3, WrapMode::Loop));
  }
  // The x of the object after each of n frames: which clip set the pose.
  std::vector<float> xs(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
      // The position is read after the whole frame, so each entry is the pose that frame left
      // behind.
      engine.step();
      out.push_back(obj.local_position().x);
    }
    return out;
  }
  // This initialiser needs scene, which the base constructor has set by then. Keep obj above anim:
  // members are initialised in declaration order.
  SceneObject& obj = scene->create_object("Obj");
  Animation& anim;
};

TEST_F(Player, QueuedClipsPlayAfterTheCurrentOneInOrder) {
  ASSERT_TRUE(anim.play("A"));
  ASSERT_TRUE(anim.play_queued("B"));
  ASSERT_TRUE(anim.play_queued("C"));
  EXPECT_TRUE(anim.is_playing("A"));
  EXPECT_FALSE(anim.is_playing("B"));
  // A ends in frame 2 with its final pose; B takes over and ends in frame 4; then C.
  EXPECT_THAT(xs(6), ElementsAre(1, 1, 2, 2, 3, 3));
  EXPECT_TRUE(anim.is_playing("C"));
}

TEST_F(Player, QueueingWhenIdlePlaysAtOnce) {
  ASSERT_TRUE(anim.play_queued("B"));
  EXPECT_TRUE(anim.is_playing("B"));
  // B ends in frame 2. The third 2 is its last pose, which stays because nothing resets the object
  // when a clip ends.
  EXPECT_THAT(xs(3), ElementsAre(2, 2, 2));
  EXPECT_FALSE(anim.is_playing());
}

TEST_F(Player, PlayRestartsStopsTheOthersAndDropsTheQueue) {
  anim.play("A");
  anim.play_queued("B");
  // One frame moves A to 0.25, so the 0 checked below can only come from the play call, which
  // resets the playhead before any step.
  steps(1);
  anim.play("C");
  EXPECT_FALSE(anim.is_playing("A"));
  EXPECT_TRUE(anim.is_playing("C"));
  EXPECT_EQ(anim.time(), 0);
  // Four frames of 0.25 s take C to the end of its first pass, where time is 1, so the restart
  // below has something to reset.
  EXPECT_THAT(xs(4), ElementsAre(3, 3, 3, 3));
  // Restarting the clip that plays starts it over.
  anim.play("C");
  EXPECT_EQ(anim.time(), 0);
}

TEST_F(Player, StopOneOrAll) {
  anim.play("A");
  anim.play_queued("B");
  anim.stop("B");  // only takes it out of the queue
  EXPECT_TRUE(anim.is_playing("A"));
  // A ends in frame 2. Had B stayed queued, frames 3 and 4 would show 2.
  EXPECT_THAT(xs(4), ElementsAre(1, 1, 1, 1));
  EXPECT_FALSE(anim.is_playing());

  anim.play("C");
  anim.play_queued("A");
  // Stopping the clip that plays also drops the queue, unlike a clip that runs out, which hands
  // over to the next one.
  anim.stop("C");
  EXPECT_FALSE(anim.is_playing());
  steps(2);
  EXPECT_FALSE(anim.is_playing());  // the queue went with it

  anim.play("C");
  anim.stop("A");  // not playing: nothing happens
  EXPECT_TRUE(anim.is_playing("C"));
  anim.stop();
  EXPECT_FALSE(anim.is_playing());
  EXPECT_EQ(anim.playing_clip(), "");
}

TEST_F(Player, UnknownNamesAndLengths) {
  EXPECT_FALSE(anim.play("Nope"));
  EXPECT_FALSE(anim.play_queued("Nope"));
  EXPECT_FALSE(anim.play());  // no default clip
  EXPECT_FALSE(anim.is_playing());
  EXPECT_FALSE(anim.sample("Nope", 0));
  EXPECT_EQ(anim.clip_length("Nope"), 0);
  EXPECT_EQ(anim.clip_length("A"), 0.5f);
  EXPECT_EQ(anim.clip_length("C"), 1);
  EXPECT_EQ(anim.get_clip("Nope"), nullptr);
  ASSERT_NE(anim.get_clip("B"), nullptr);
  EXPECT_EQ(anim.get_clip("B")->name, "B");
}

TEST_F(Player, AddingAClipOfTheSameNameReplacesIt) {
  // Length and x both differ from the first A (0.5 s, x = 1), so the checks can tell which clip
  // the name now leads to.
  anim.add_clip(marker_clip("A", 2, 9));
  EXPECT_EQ(anim.clip_length("A"), 2);
  anim.play("A");
  EXPECT_THAT(xs(1), ElementsAre(9));
}

TEST_F(Player, SampleSetsThePoseWithoutPlayingOrEvents) {
  auto slide = anim_test::make_clip("Slide", 1);
  slide->curves.push_back(anim_test::curve(CurveProperty::PositionX, {{0, 0}, {1, 10}}));
  add_event(*slide, 0.5f, "Hit");
  obj.add_component<anim_test::Receiver>();
  anim.add_clip(slide);
  // Halfway between the keys (0, 0) and (1, 10) gives x = 5. The event sits at exactly the sampled
  // time and still must not fire.
  ASSERT_TRUE(anim.sample("Slide", 0.5f));
  EXPECT_FLOAT_EQ(obj.local_position().x, 5);
  EXPECT_FALSE(anim.is_playing());
  // An idle player writes no pose, so the sampled x survives these frames.
  steps(2);
  EXPECT_FLOAT_EQ(obj.local_position().x, 5);
  EXPECT_TRUE(calls().empty());
}

// Both objects get equal clips and differ only in the flag. The first player leaves it untouched,
// so this also relies on automatic play being the default.
TEST_F(Player, PlaysTheDefaultClipAtStartWhenAsked) {
  SceneObject& auto_obj = scene->create_object("Auto");
  auto& a = auto_obj.add_component<Animation>();
  a.set_default_clip(marker_clip("Intro", 1, 4));
  SceneObject& manual_obj = scene->create_object("Manual");
  auto& m = manual_obj.add_component<Animation>();
  m.set_default_clip(marker_clip("Intro", 1, 4));
  m.set_play_automatically(false);
  steps(1);
  EXPECT_TRUE(a.is_playing("Intro"));
  EXPECT_FLOAT_EQ(auto_obj.local_position().x, 4);
  EXPECT_FALSE(m.is_playing());
  EXPECT_TRUE(m.play());
  EXPECT_TRUE(m.is_playing("Intro"));
}

TEST_F(Player, PlayAndStopOperations) {
  // An operation can be sent by its bare name or with the type name in front, as with Stop below;
  // each send here returns 1.
  EXPECT_EQ(send_operation(obj, "Play", std::string("B")), 1);
  EXPECT_TRUE(anim.is_playing("B"));
  EXPECT_EQ(send_operation(obj, "Animation.Stop"), 1);
  EXPECT_FALSE(anim.is_playing());
  const TypeInfo* info = TypeRegistry::global().find("Animation");
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->field("_clips"), nullptr);
  EXPECT_NE(info->field("_clip"), nullptr);
  auto fresh = info->instantiate();
  EXPECT_EQ(TypeRegistry::global().info_of(*fresh), info);
  EXPECT_TRUE(static_cast<Animation&>(*fresh).play_automatically());
}

// Multiples of 0.25 are exact in a float, so the times can be compared with plain equality. A
// paused player keeps both its clip and its playhead: is_playing stays true while the object is
// inactive.
TEST_F(Player, PausesWhileInactiveOrDisabled) {
  anim.play("C");
  steps(1);
  obj.set_active(false);
  steps(3);
  EXPECT_EQ(anim.time(), 0.25f);
  EXPECT_TRUE(anim.is_playing("C"));
  obj.set_active(true);
  steps(1);
  EXPECT_EQ(anim.time(), 0.5f);
  anim.set_enabled(false);
  steps(2);
  EXPECT_EQ(anim.time(), 0.5f);
  anim.set_enabled(true);
  steps(1);
  EXPECT_EQ(anim.time(), 0.75f);
}

TEST_F(Player, TimeScaleZeroFreezes) {
  auto clip = anim_test::make_clip("Tick", 1, WrapMode::Loop);
  // At 0.25 s a frame, 0.6 lies between frame 2 (0.5) and frame 3 (0.75), so the freeze begins
  // just before the event.
  add_event(*clip, 0.6f, "Hit");
  obj.add_component<anim_test::Receiver>();
  anim.add_clip(clip);
  anim.play("Tick");
  steps(2);
  engine.time().set_time_scale(0);
  steps(5);
  EXPECT_EQ(anim.time(), 0.5f);
  EXPECT_TRUE(calls().empty());
  engine.time().set_time_scale(1);
  steps(1);
  EXPECT_EQ(anim.time(), 0.75f);
  // Frozen frames still count: 2 before, 5 at scale zero and 1 after make this frame 8.
  EXPECT_THAT(calls(), ElementsAre("Obj:Hit@8"));
}

}  // namespace
}  // namespace engine
