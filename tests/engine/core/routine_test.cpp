// Routines: when they resume, what time they count, and how they die.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "test_support.h"

namespace engine {
namespace {

using test::Log;
using ::testing::ElementsAre;

// Sets a flag when destroyed, to see that a killed routine's locals are destroyed.
struct Guard {
  // Must outlive the coroutine frame that holds the guard, because the destructor writes through
  // it.
  bool* flag;
  explicit Guard(bool* f) : flag(f) {}
  ~Guard() { *flag = true; }
};

class Runner : public Component {
 public:
  explicit Runner(Log& log) : log_(log) {}
  Log& log_;
  // Set when a guarded routine's frame goes, whether it was killed or ran to its end. A test that
  // checks it twice must reset it in between.
  bool guard_destroyed = false;
  bool flag = true;

  Routine steps() {
    log_.add("first step");
    co_await next_frame();
    log_.add("frame " + std::to_string(engine().time().frame_count()));
    co_await next_frame();
    log_.add("frame " + std::to_string(engine().time().frame_count()));
  }
  Routine seconds(float s) {
    Guard g(&guard_destroyed);
    co_await wait_seconds(s);
    log_.add("waited at " + std::to_string(engine().time().frame_count()));
  }
  Routine while_flag() {
    co_await wait_while([this] { return flag; });
    log_.add("flag cleared at " + std::to_string(engine().time().frame_count()));
  }
  Routine child() {
    log_.add("child begins");
    co_await next_frame();
    log_.add("child ends");
  }
  Routine parent() {
    log_.add("parent begins");
    co_await child();
    log_.add("parent ends");
  }
  Routine forever() {
    Guard g(&guard_destroyed);
    for (;;) co_await next_frame();
  }
  Routine deactivate_self() {
    Guard g(&guard_destroyed);
    co_await next_frame();
    // C++ does not allow a running coroutine to be destroyed, so this frame and its guard last
    // until the next co_await.
    object().set_active(false);
    log_.add("after deactivation");  // a killed routine finishes its current step, then dies
    co_await next_frame();
    log_.add("never");
  }
  // Puts the guard one level down, in a routine that is itself being awaited when the kill comes.
  Routine nested_forever() {
    co_await forever();
  }
};

struct RoutineTest : ::testing::Test {
  // Declared before the engine so that it is destroyed after it; the components hold a reference
  // to it.
  Log log;
  Engine e;
  Scene* s = nullptr;
  Runner* r = nullptr;
  void SetUp() override {
    // A fixed step lets the tests count waits in whole frames, whatever the real time taken.
    e.time().set_fixed_step(0.1f);
    s = &e.scenes().create_scene("t");
    r = &s->create_object("R").add_component<Runner>(log);
  }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCallAndNextFrameWaitsOneWholeFrame) {
  r->start_routine(r->steps());
  EXPECT_THAT(log.lines, ElementsAre("first step"));
  e.step();
  e.step();
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("first step", "frame 1", "frame 2"));
  // The third step resumed nothing, as a finished routine is no longer counted.
  EXPECT_EQ(e.routines().live_count(), 0u);
}

TEST_F(RoutineTest, WaitSecondsCountsScaledGameTimeAndHaltsAtScaleZero) {
  r->start_routine(r->seconds(0.25f));  // three frames of 0.1 s
  e.step();
  e.time().set_time_scale(0);
  for (int i = 0; i < 10; ++i) e.step();
  EXPECT_TRUE(log.lines.empty());
  e.time().set_time_scale(1);
  e.step();
  EXPECT_TRUE(log.lines.empty());
  e.step();
  // Frame 1 counts 0.1 s, frames 2 to 11 add nothing at scale zero, frame 12 reaches 0.2 s and
  // frame 13 passes 0.25 s.
  EXPECT_THAT(log.lines, ElementsAre("waited at 13"));
}

TEST_F(RoutineTest, WaitSecondsZeroStillWaitsAFrame) {
  r->start_routine(r->seconds(0));
  EXPECT_TRUE(log.lines.empty());
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("waited at 1"));
}

TEST_F(RoutineTest, WaitWhileResumesInTheFirstFrameThePredicateIsFalse) {
  r->start_routine(r->while_flag());
  e.step();
  e.step();
  r->flag = false;
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("flag cleared at 3"));
  log.clear();
  r->start_routine(r->while_flag());  // already false: no wait at all
  // The frame count is still 3 because the routine ran to its end inside the start call, with no
  // step in between.
  EXPECT_THAT(log.lines, ElementsAre("flag cleared at 3"));
}

TEST_F(RoutineTest, SubRoutineRunsInTheChainAndReturnsToItsParent) {
  r->start_routine(r->parent());
  EXPECT_THAT(log.lines, ElementsAre("parent begins", "child begins"));
  // The child ends and the parent goes on in the same frame; returning from a child costs no extra
  // wait.
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("parent begins", "child begins", "child ends", "parent ends"));
}

TEST_F(RoutineTest, DeactivatingAnAncestorKillsAndDestroysTheFrame) {
  SceneObject& parent = s->create_object("Parent");
  auto& inner = s->create_object("Inner", &parent).add_component<Runner>(log);
  inner.start_routine(inner.forever());
  inner.start_routine(inner.nested_forever());
  e.step();
  // A routine and the child it awaits count as one, so three coroutine frames make two live
  // routines.
  EXPECT_EQ(e.routines().live_count(), 2u);
  parent.set_active(false);
  EXPECT_TRUE(inner.guard_destroyed);
  EXPECT_EQ(e.routines().live_count(), 0u);
  // Reactivation does not revive them.
  parent.set_active(true);
  e.step();
  EXPECT_EQ(e.routines().live_count(), 0u);
}

TEST_F(RoutineTest, StopAllAndDestroyKill) {
  // The start call runs up to the first wait, so the guard already exists when the routine is
  // stopped.
  r->start_routine(r->forever());
  r->stop_all_routines();
  EXPECT_TRUE(r->guard_destroyed);
  r->guard_destroyed = false;
  r->start_routine(r->forever());
  r->object().destroy();
  // Read before the step, which frees the destroyed object and the component r points to.
  EXPECT_TRUE(r->guard_destroyed);
  e.step();
  EXPECT_EQ(e.routines().live_count(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectDiesAtItsNextSuspension) {
  r->start_routine(r->deactivate_self());
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("after deactivation"));
  EXPECT_TRUE(r->guard_destroyed);
  r->object().set_active(true);
  e.step();
  e.step();
  // The killed routine does not come back with its object, so "never" is not logged.
  EXPECT_THAT(log.lines, ElementsAre("after deactivation"));
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  r->object().set_active(false);
  r->start_routine(r->steps());
  // Creating the coroutine does not run its body; that takes a start call, which does nothing on
  // an inactive object.
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(e.routines().live_count(), 0u);
}

// A routine started from another routine's resumed step waits its own frame.
class Chain : public Component {
 public:
  explicit Chain(Log& log) : log_(log) {}
  Log& log_;
  void start() override { start_routine(outer()); }
  Routine outer() {
    co_await next_frame();
    log_.add("outer resumed");
    // Runs inner up to its first wait before returning, while the engine is still resuming the
    // routines of this frame.
    start_routine(inner());
  }
  Routine inner() {
    log_.add("inner first step");
    co_await next_frame();
    log_.add("inner resumed at " + std::to_string(engine().time().frame_count()));
  }
};

// If the pass also picked up routines added while it runs, inner would resume in frame 2, with no
// frame between its two steps.
TEST_F(RoutineTest, RoutineStartedDuringTheResumePassWaitsForTheNextFrame) {
  s->create_object("C").add_component<Chain>(log);
  e.step();  // frame 1: start
  e.step();  // frame 2: outer resumes, inner starts
  EXPECT_THAT(log.lines, ElementsAre("outer resumed", "inner first step"));
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("outer resumed", "inner first step", "inner resumed at 3"));
}

}  // namespace
}  // namespace engine
