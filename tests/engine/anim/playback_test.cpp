// The playhead: wrap modes, animation events and what events may do to their own player.
#include "engine/anim/clip_playback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_test_support.h"

namespace engine {
namespace {

using anim_test::add_event;
using anim_test::make_clip;
using ::testing::ElementsAre;

struct WrapCase {
  WrapMode wrap;
  std::vector<float> times;  // the playhead after each frame of 0.25 s, clip length 1
  bool playing_at_end;
};

// AnimTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class WrapTable : public anim_test::AnimTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTable, PlayheadAfterEachFrame) {
  const WrapCase& c = GetParam();
  SceneObject& obj = scene->create_object("Obj");
  auto& anim = obj.add_component<Animation>();
  auto clip = make_clip("W", 1, c.wrap);
  // The curve runs from 0 to 100 over the clip's one second, so x must be 100 times the playhead
  // in every wrap mode.
  clip->curves.push_back(anim_test::curve(CurveProperty::PositionX, {{0, 0}, {1, 100}}));
  anim.add_clip(clip);
  anim.play("W");
  std::vector<float> times, xs;
  for (std::size_t i = 0; i < c.times.size(); ++i) {
    engine.step();
    times.push_back(anim.time());
    xs.push_back(obj.local_position().x);
  }
  // The steps are multiples of 0.25, which floats hold exactly, so whole vectors can be compared
  // without a tolerance.
  EXPECT_EQ(times, c.times);
  // The pose follows the playhead.
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], 100 * c.times[i]) << "frame " << i + 1;
  EXPECT_EQ(anim.is_playing(), c.playing_at_end);
}

// A looping clip shows its end (1) for one frame and goes on to 0.25 in the next, never showing 0.
// PingPong shows both turning points, 1 and 0, once per turn. Once and ClampForever give the same
// times; only is_playing at the end tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Wraps, WrapTable,
    ::testing::Values(WrapCase{WrapMode::Once, {0.25f, 0.5f, 0.75f, 1, 1, 1}, false},
                      WrapCase{WrapMode::Loop, {0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f, 0.75f, 1, 0.25f}, true},
                      WrapCase{WrapMode::PingPong, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f}, true},
                      WrapCase{WrapMode::ClampForever, {0.25f, 0.5f, 0.75f, 1, 1, 1}, true}));

// Events at a step of 1/60 s, placed between frames so that the frame that crosses them is clear.
class Events : public anim_test::AnimTest {
 protected:
  Events() : anim_test::AnimTest(1.0f / 60) {
    obj.add_component<anim_test::Receiver>();
    anim.set_play_automatically(false);
  }
  SceneObject& obj = scene->create_object("Obj");
  Animation& anim = obj.add_component<Animation>();
};

TEST_F(Events, FireOnceInTheFrameThatCrossesThemWithTheirArguments) {
  auto clip = make_clip("Fx", 1.005f);
  add_event(*clip, 0, "Count", 7);            // on the first advance
  add_event(*clip, 0.105f, "Weigh", 2.5f);    // 6.3 frames in
  // 0.505 * 60 = 30.3 frames in, so frame 31 crosses it.
  add_event(*clip, 0.505f, "Say", std::string("hi"));
  // 1.005 * 60 = 60.3 frames in: frame 61 would overshoot the clip, yet an event at the exact end
  // must still fire.
  add_event(*clip, 1.005f, "Hit");            // at the very end
  anim.add_clip(clip);
  anim.play("Fx");
  // The clip is over in frame 61; the remaining frames show that nothing fires a second time.
  steps(120);
  // The digits of 2.500000 come from std::to_string, which prints six decimals for a float.
  EXPECT_THAT(calls(), ElementsAre("Obj:Count 7@1", "Obj:Weigh 2.500000@7", "Obj:Say hi@31", "Obj:Hit@61"));
  EXPECT_FALSE(anim.is_playing());
}

TEST_F(Events, AnEventAtZeroFiresAgainAfterEveryPlay) {
  auto clip = make_clip("Fx", 1);
  add_event(*clip, 0, "Hit");
  anim.add_clip(clip);
  anim.play("Fx");
  // Three frames pass the event at 0 without repeating it. The second play puts the playhead back
  // to 0, and the next advance, frame 4, fires it again.
  steps(3);
  anim.play("Fx");
  steps(1);
  EXPECT_THAT(calls(), ElementsAre("Obj:Hit@1", "Obj:Hit@4"));
}

TEST_F(Events, AnEventOnAnotherClipsObjectIsNotCalledOnThatObject) {
  // Events go to the animated object's components only.
  SceneObject& other = scene->create_object("Other");
  other.add_component<anim_test::Receiver>();
  auto clip = make_clip("Fx", 1);
  add_event(*clip, 0, "Hit");
  anim.add_clip(clip);
  anim.play("Fx");
  steps(1);
  EXPECT_THAT(calls(), ElementsAre("Obj:Hit@1"));
}

// An event nothing on the object answers (a content fault the check names) is skipped: it is said
// once, naming its clip, its time and the call, and the clip plays on to its later events and its end.
TEST_F(Events, AnEventNothingAnswersIsSaidOnceAndTheClipPlaysOn) {
  std::vector<std::string> said;
  engine.scenes().set_error_sink([&](const std::string& m) { said.push_back(m); });
  auto clip = make_clip("Fx", 1.005f, WrapMode::Loop);
  clip->set_path("clips/fx.yaml");
  add_event(*clip, 0.105f, "LoadNextScene");
  add_event(*clip, 0.505f, "Hit");
  anim.add_clip(clip);
  anim.play("Fx");
  steps(130);  // two passes
  EXPECT_THAT(calls(), ElementsAre("Obj:Hit@31", "Obj:Hit@91"));
  EXPECT_THAT(said, ElementsAre("clips/fx.yaml: the event at 0.105 s calls LoadNextScene, which nothing on /Obj answers; it is skipped"));
  EXPECT_TRUE(anim.is_playing("Fx"));
}

class LoopEvents : public anim_test::AnimTest {
 protected:
  LoopEvents() {
    obj.add_component<anim_test::Receiver>();
    anim.set_play_automatically(false);
  }
  SceneObject& obj = scene->create_object("Obj");
  // As a member initialiser this runs before the constructor body, so the player is added to the
  // object ahead of the receiver.
  Animation& anim = obj.add_component<Animation>();
};

// One pass takes two frames. The end of a pass and the start of the next are the same moment, but
// the end event fires in the frame that lands there (2, 4) and the start event in the frame that
// moves on (3, 5).
TEST_F(LoopEvents, StartAndEndEventsFireOnEveryPass) {
  auto clip = make_clip("Spin", 0.5f, WrapMode::Loop);
  add_event(*clip, 0, "Say", std::string("start"));
  add_event(*clip, 0.5f, "Say", std::string("end"));
  anim.add_clip(clip);
  anim.play("Spin");
  steps(5);
  EXPECT_THAT(calls(), ElementsAre("Obj:Say start@1", "Obj:Say end@2", "Obj:Say start@3", "Obj:Say end@4",
                                   "Obj:Say start@5"));
}

TEST_F(LoopEvents, PingPongTurningPointsFireOncePerTurn) {
  auto clip = make_clip("Swing", 1, WrapMode::PingPong);
  add_event(*clip, 0, "Say", std::string("low"));
  add_event(*clip, 0.4f, "Say", std::string("mid"));
  add_event(*clip, 1, "Say", std::string("high"));
  anim.add_clip(clip);
  anim.play("Swing");
  steps(10);  // 0.25 .. 1 (frame 4) .. 0 (frame 8) .. 0.5 (frame 10)
  // The event at 0.4 is crossed in both directions: rising from 0.25 to 0.5 in frames 2 and 10,
  // falling from 0.5 to 0.25 in frame 7. Leaving a turning point in frame 5 or 9 does not fire its
  // event again.
  EXPECT_THAT(calls(), ElementsAre("Obj:Say low@1", "Obj:Say mid@2", "Obj:Say high@4", "Obj:Say mid@7",
                                   "Obj:Say low@8", "Obj:Say mid@10"));
}

TEST_F(LoopEvents, OneLargeStepFiresEveryPassInOrder) {
  auto clip = make_clip("Fast", 0.125f, WrapMode::Loop);
  add_event(*clip, 0.0625f, "Hit");
  add_event(*clip, 0.1f, "Count", 1);
  anim.add_clip(clip);
  anim.play("Fast");
  engine.time().set_fixed_step(0.5f);  // four passes in one frame
  steps(1);
  EXPECT_THAT(calls(), ElementsAre("Obj:Hit@1", "Obj:Count 1@1", "Obj:Hit@1", "Obj:Count 1@1", "Obj:Hit@1",
                                   "Obj:Count 1@1", "Obj:Hit@1", "Obj:Count 1@1"));
  // A step that ends exactly on a pass boundary leaves the playhead at the clip's end, not at 0.
  EXPECT_EQ(anim.time(), 0.125f);
}

// Each pass holds one event, so the size of the log counts the passes that fired. 1000.03125 /
// 0.125 = 8000.25: the passes played out are capped, but the playhead must still land a quarter
// into a pass, at 0.25 * 0.125 = 0.03125, which is before the event at 0.0625.
TEST_F(LoopEvents, AHugeStepIsBoundedAndLandsWhereItShould) {
  auto clip = make_clip("Fast", 0.125f, WrapMode::Loop);
  add_event(*clip, 0.0625f, "Hit");
  anim.add_clip(clip);
  anim.play("Fast");
  engine.time().set_fixed_step(1000.03125f);  // 8000 passes and a quarter
  steps(1);
  EXPECT_GE(calls().size(), static_cast<std::size_t>(ClipPlayback::kMaxPassesPerStep));
  EXPECT_LE(calls().size(), static_cast<std::size_t>(ClipPlayback::kMaxPassesPerStep + 1));
  EXPECT_FLOAT_EQ(anim.time(), 0.03125f);
}

TEST_F(LoopEvents, ClampForeverFiresItsEndOnceAndHolds) {
  auto clip = make_clip("Hold", 0.5f, WrapMode::ClampForever);
  add_event(*clip, 0.5f, "Hit");
  anim.add_clip(clip);
  anim.play("Hold");
  // The end is reached in frame 2. The four frames after it hold the playhead there and must not
  // fire the event again, while the clip still counts as playing.
  steps(6);
  EXPECT_THAT(calls(), ElementsAre("Obj:Hit@2"));
  EXPECT_TRUE(anim.is_playing("Hold"));
}

TEST_F(LoopEvents, OnceEndsAfterItsLastEventsAndAnEndEventMayRestartIt) {
  auto clip = make_clip("Bounce", 0.5f);
  add_event(*clip, 0.5f, "Hit");
  add_event(*clip, 0.5f, "Play", std::string("Bounce"));  // the player's own operation
  anim.add_clip(clip);
  anim.play("Bounce");
  // Frame 2 reaches the end, fires Hit and then Play, which starts the clip over; frame 4 does the
  // same. The player must not mark the clip as finished after its events have restarted it, or the
  // second Hit would be missing.
  steps(4);
  EXPECT_THAT(calls(), ElementsAre("Obj:Hit@2", "Obj:Hit@4"));
  EXPECT_TRUE(anim.is_playing("Bounce"));
}

TEST_F(LoopEvents, AnEventThatPlaysAnotherClipCutsTheRestOff) {
  auto first = make_clip("First", 1);
  add_event(*first, 0.1f, "Play", std::string("Second"));
  add_event(*first, 0.2f, "Hit");  // crossed in the same frame, but First no longer plays
  auto second = make_clip("Second", 1);
  add_event(*second, 0, "Say", std::string("second"));
  anim.add_clip(first);
  anim.add_clip(second);
  anim.play("First");
  // The first frame moves First from 0 to 0.25. Second does not get the rest of that frame: its
  // event at 0 fires with its own first advance, in frame 2.
  steps(2);
  EXPECT_THAT(calls(), ElementsAre("Obj:Say second@2"));
  EXPECT_TRUE(anim.is_playing("Second"));
}

// All three events lie within the first frame's step from 0 to 0.25. After Hide, neither the event
// at the same time nor the later one may fire.
TEST_F(LoopEvents, AnEventThatDeactivatesItsObjectStopsTheRestAtOnce) {
  auto clip = make_clip("Fx", 1);
  add_event(*clip, 0.1f, "Hide");
  add_event(*clip, 0.1f, "Hit");
  add_event(*clip, 0.2f, "Hit");
  anim.add_clip(clip);
  anim.play("Fx");
  steps(3);
  EXPECT_THAT(calls(), ElementsAre("Obj:Hide@1"));
  EXPECT_FALSE(obj.active_self());
  // The playhead took its full step in frame 1 although the events were cut short; frames 2 and 3
  // add nothing while the object is inactive.
  EXPECT_EQ(anim.time(), 0.25f);
  // Active again, it goes on from where it was.
  obj.set_active(true);
  steps(1);
  EXPECT_EQ(anim.time(), 0.5f);
  // The two skipped Hit events are not made up for, since the playhead already stands beyond them.
  EXPECT_THAT(calls(), ElementsAre("Obj:Hide@1"));
}

TEST_F(LoopEvents, AnEventThatDestroysItsObjectOrALaterPlayer) {
  // Obj destroys itself; Killer destroys Victim, whose player comes later in the frame.
  auto vanish = make_clip("Vanish", 1);
  add_event(*vanish, 0, "Vanish");
  // Same time as Vanish but added after it, so it would be called on an object that has just been
  // destroyed.
  add_event(*vanish, 0, "Hit");
  anim.add_clip(vanish);
  anim.play("Vanish");

  SceneObject& killer = scene->create_object("Killer");
  SceneObject& victim = scene->create_object("Victim");
  killer.add_component<anim_test::Receiver>().other = &victim;
  victim.add_component<anim_test::Receiver>();
  auto kill = make_clip("Kill", 1);
  add_event(*kill, 0, "Kill");
  auto hit = make_clip("Hit", 1);
  add_event(*hit, 0, "Hit");
  auto& ka = killer.add_component<Animation>();
  // Automatic play is left on for these two players, so both clips would begin in frame 1. Killer
  // was created before Victim and its player advances first.
  ka.set_default_clip(kill);
  auto& va = victim.add_component<Animation>();
  va.set_default_clip(hit);

  steps(3);  // the destroyed objects are freed in frame 1; later frames must not reach them
  EXPECT_THAT(calls(), ElementsAre("Obj:Vanish@1", "Killer:Kill@1"));
  // By now the references to Obj and Victim and to their components are dangling, so the checks
  // use only the log and lookups by name.
  EXPECT_EQ(scene->find_any("Obj"), nullptr);
  EXPECT_EQ(scene->find_any("Victim"), nullptr);
}

TEST_F(LoopEvents, APlayerDeactivatedByAnEarlierOneSkipsThisFrame) {
  // Obj comes first in the frame; its event deactivates Later, whose clip would move it and call Hit.
  SceneObject& later = scene->create_object("Later");
  later.add_component<anim_test::Receiver>();
  auto move = make_clip("Move", 1);
  move->curves.push_back(anim_test::curve(CurveProperty::PositionX, {{0, 0}, {1, 100}}));
  add_event(*move, 0, "Hit");
  auto& la = later.add_component<Animation>();
  la.set_default_clip(move);
  obj.get_component<anim_test::Receiver>()->other = &later;
  auto sleep = make_clip("Sleep", 1);
  add_event(*sleep, 0, "Sleep");
  anim.add_clip(sleep);
  anim.play("Sleep");
  steps(2);
  EXPECT_THAT(calls(), ElementsAre("Obj:Sleep@1"));
  // A single advance would have put x at 25 and time at 0.25, so both zeros show that the player
  // was skipped in the very frame that deactivated it.
  EXPECT_EQ(later.local_position().x, 0);
  EXPECT_EQ(la.time(), 0);
}

TEST_F(LoopEvents, PlayersAdvanceInHierarchyPreOrder) {
  auto clip = make_clip("Fx", 1);
  add_event(*clip, 0, "Hit");
  // Takes the fixture's own object out of the scene; obj and anim must not be used after this.
  scene->destroy(obj);
  SceneObject& top1 = scene->create_object("Top1");
  SceneObject& top2 = scene->create_object("Top2");
  SceneObject& child = scene->create_object("Child", &top1);  // created last, found second
  // Players are added in the order Top2, Child, Top1, while the objects were created as Top1,
  // Top2, Child. Neither matches the expected order, so only a walk of the hierarchy, parent
  // before child, can produce it. The three players share one clip, and its event fires for each
  // of them.
  for (SceneObject* o : {&top2, &child, &top1}) {
    o->add_component<anim_test::Receiver>();
    o->add_component<Animation>().set_default_clip(clip);
  }
  steps(1);
  EXPECT_THAT(calls(), ElementsAre("Top1:Hit@1", "Child:Hit@1", "Top2:Hit@1"));
}

TEST_F(LoopEvents, APlayerActivatedByAnEventWaitsForTheNextFrame) {
  // Late comes after Obj in the frame; Obj's event activates it during the step.
  SceneObject& late = scene->create_object("Late");
  late.add_component<anim_test::Receiver>();
  auto& la = late.add_component<Animation>();
  auto hit = make_clip("Hit", 1);
  add_event(*hit, 0, "Hit");
  la.add_clip(hit);
  // Late is already playing when it is deactivated, so activation alone is enough to set it going.
  la.play("Hit");
  late.set_active(false);
  obj.get_component<anim_test::Receiver>()->other = &late;
  auto wake = make_clip("Wake", 1);
  add_event(*wake, 0, "Wake");
  anim.add_clip(wake);
  anim.play("Wake");
  steps(2);
  // Late's event at 0 waits for its first advance, so Hit@2 shows that it was not advanced in the
  // frame that woke it.
  EXPECT_THAT(calls(), ElementsAre("Obj:Wake@1", "Late:Hit@2"));
}

}  // namespace
}  // namespace engine
