// The frame order and the component lifecycle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "test_support.h"

namespace engine {
namespace {

using test::Log;
using test::PhaseProbe;
using test::Probe;
using ::testing::ElementsAre;

// Records every phase of the frame it can see, including its routines.
class Phases : public Component {
 public:
  explicit Phases(Log& log) : log_(log) {}
  void start() override {
    log_.add("start");
    start_routine(frames());
    start_routine(ends());
  }
  void update() override { log_.add("update"); }

 private:
  Routine frames() {
    for (;;) {
      co_await next_frame();
      log_.add("routine");
    }
  }
  Routine ends() {
    for (;;) {
      co_await end_of_frame();
      log_.add("end_of_frame");
    }
  }
  Log& log_;
};

TEST(FrameOrder, PhasesRunInTheContractOrder) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  PhaseProbe phases(log);
  e.add_system(phases);
  Scene& s = e.scenes().create_scene("t");
  s.create_object("A").add_component<Phases>(log);
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("input", "start", "pointer", "update", "animate", "contacts", "draw",
                                     "end_of_frame"));
  log.clear();
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("input", "pointer", "update", "routine", "animate", "contacts", "draw",
                                     "end_of_frame"));
}

TEST(FrameOrder, UpdatesRunInHierarchyPreOrderAndAttachOrder) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& a = s.create_object("A");
  SceneObject& b = s.create_object("B");
  SceneObject& a1 = s.create_object("A1", &a);
  b.add_component<Probe>(log, "b");
  a1.add_component<Probe>(log, "a1");
  a.add_component<Probe>(log, "a.first");
  a.add_component<Probe>(log, "a.second");
  e.step();
  log.clear();
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("a.first.update", "a.second.update", "a1.update", "b.update"));
}

// Activates another object from its update.
class Activator : public Component {
 public:
  SceneObject* target = nullptr;
  void update() override {
    if (target) target->set_active(true);
    target = nullptr;
  }
};

TEST(Lifecycle, ObjectActivatedMidFrameStartsInTheNextFrame) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& later = s.create_object("Later");
  later.set_active(false);
  later.add_component<Probe>(log, "later");
  s.create_object("Act").add_component<Activator>().target = &later;
  e.step();
  // Enabled at once, inside the call that activated it, but neither started nor updated this frame.
  EXPECT_THAT(log.lines, ElementsAre("later.enable"));
  log.clear();
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("later.start", "later.update"));
}

TEST(Lifecycle, StartsOnceInALifeAcrossDeactivation) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& o = s.create_object("O");
  o.add_component<Probe>(log, "o");
  EXPECT_THAT(log.lines, ElementsAre("o.enable"));
  e.step();
  o.set_active(false);
  e.step();
  o.set_active(true);
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("o.enable", "o.start", "o.update", "o.disable", "o.enable", "o.update"));
}

TEST(Lifecycle, ParentDeactivationDisablesTheSubtreeAndOnlyItsActiveParts) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& p = s.create_object("P");
  SceneObject& c = s.create_object("C", &p);
  SceneObject& off = s.create_object("Off", &p);
  off.set_active(false);
  c.add_component<Probe>(log, "c");
  off.add_component<Probe>(log, "off");
  log.clear();
  p.set_active(false);
  EXPECT_FALSE(c.active_in_hierarchy());
  EXPECT_TRUE(c.active_self());
  EXPECT_THAT(log.lines, ElementsAre("c.disable"));
  log.clear();
  p.set_active(true);
  EXPECT_THAT(log.lines, ElementsAre("c.enable"));
  EXPECT_FALSE(off.active_in_hierarchy());
}

TEST(Lifecycle, DisabledComponentNeitherStartsNorUpdatesUntilEnabled) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  auto& p = s.create_object("O").add_component<Probe>(log, "o");
  p.set_enabled(false);
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("o.enable", "o.disable"));
  log.clear();
  p.set_enabled(true);
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("o.enable", "o.start", "o.update"));
}

TEST(Lifecycle, SceneBuiltBeforeGoingLiveEnablesEverythingInPreOrder) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  auto scene = std::make_unique<Scene>(e, "built");
  SceneObject& a = scene->create_object("A");
  scene->create_object("A1", &a).add_component<Probe>(log, "a1");
  a.add_component<Probe>(log, "a");
  SceneObject& hidden = scene->create_object("Hidden");
  hidden.set_active(false);
  hidden.add_component<Probe>(log, "hidden");
  EXPECT_TRUE(log.lines.empty());
  e.scenes().set_current(std::move(scene));
  EXPECT_THAT(log.lines, ElementsAre("a.enable", "a1.enable"));
}

// Destroys an object during its update, then checks what the lookups see.
class Destroyer : public Component {
 public:
  SceneObject* victim = nullptr;
  bool found_after = true;
  int children_after = -1;
  void update() override {
    if (!victim) return;
    SceneObject* parent = victim->parent();
    victim->destroy();
    found_after = scene().find_any(victim->name()) != nullptr;
    children_after = parent ? parent->child_count() : -1;
    victim = nullptr;
  }
};

TEST(Destroy, GoneFromLookupsAtOnceAndDestroyedAtStepEight) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  PhaseProbe phases(log);
  e.add_system(phases);
  Scene& s = e.scenes().create_scene("t");
  SceneObject& parent = s.create_object("Parent");
  SceneObject& victim = s.create_object("Victim", &parent);
  s.create_object("Grandchild", &victim).add_component<Probe>(log, "grandchild");
  auto& d = s.create_object("D").add_component<Destroyer>();
  e.step();
  log.clear();
  d.victim = &victim;
  e.step();
  EXPECT_FALSE(d.found_after);
  EXPECT_EQ(d.children_after, 0);
  EXPECT_EQ(s.find_any("Grandchild"), nullptr);
  // The grandchild comes before D in pre-order, so it updated before the destroy; it is disabled at
  // once and its on_destroy comes at step 8, after the contacts and before drawing.
  EXPECT_THAT(log.lines, ElementsAre("input", "pointer", "grandchild.update", "grandchild.disable", "animate",
                                     "contacts", "grandchild.destroy", "draw"));
  EXPECT_EQ(parent.raw_children().size(), 0u);
}

TEST(Destroy, ObjectsLaterInTheFrameAreNotUpdatedOnceDestroyed) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  auto& d = s.create_object("D").add_component<Destroyer>();
  SceneObject& later = s.create_object("Later");
  later.add_component<Probe>(log, "later");
  e.step();
  log.clear();
  d.victim = &later;
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("later.disable", "later.destroy"));
}

TEST(Destroy, DestroyingWhileIteratingAChildrenCopyIsSafe) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& p = s.create_object("P");
  for (int i = 0; i < 5; ++i) s.create_object(std::string("C") + std::to_string(i), &p);
  for (SceneObject* c : p.children()) c->destroy();
  EXPECT_EQ(p.child_count(), 0);
  e.step();
  EXPECT_TRUE(p.raw_children().empty());
}

TEST(Destroy, SingleComponentIsRemovedAtStepEight) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& o = s.create_object("O");
  auto& p = o.add_component<Probe>(log, "p");
  e.step();
  log.clear();
  s.destroy(p);
  EXPECT_EQ(o.get_component<Probe>(), nullptr);
  EXPECT_THAT(log.lines, ElementsAre("p.disable"));
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("p.disable", "p.destroy"));
  EXPECT_TRUE(o.raw_components().empty());
}

// The process-wide counts are what a leak test watches across scene loads.
TEST(Destroy, LiveCountsFallWhenObjectsAreFreedAndWhenTheSceneGoes) {
  Log log;  // outlives the engine: components log while the scene unloads
  const std::size_t objects = SceneObject::live_count();
  const std::size_t components = Component::live_count();
  {
    Engine e;
    Scene& s = e.scenes().create_scene("t");
    SceneObject& a = s.create_object("A");
    a.add_component<Probe>(log, "a");
    s.create_object("B", &a).add_component<Probe>(log, "b");
    s.create_object("C").add_component<Probe>(log, "c");
    EXPECT_EQ(SceneObject::live_count(), objects + 4) << "the hidden root counts";
    EXPECT_EQ(Component::live_count(), components + 3);
    a.destroy();
    EXPECT_EQ(SceneObject::live_count(), objects + 4) << "freed at step 8, not before";
    e.step();
    EXPECT_EQ(SceneObject::live_count(), objects + 2);
    EXPECT_EQ(Component::live_count(), components + 1);
    e.scenes().create_scene("u");
    EXPECT_EQ(SceneObject::live_count(), objects + 1);
    EXPECT_EQ(Component::live_count(), components);
  }
  EXPECT_EQ(SceneObject::live_count(), objects);
}

TEST(SceneChange, LoadRequestedDuringAFrameHappensAtStepEight) {
  Log log;  // outlives the engine: components log while the scene unloads
  Engine e;
  PhaseProbe phases(log);
  e.add_system(phases);
  e.scenes().set_build_list({"first", "second"});
  e.scenes().set_loader([&log](Engine& en, const std::string& entry, std::vector<std::string>&) {
    auto sc = std::make_unique<Scene>(en, entry);
    sc->create_object(entry).add_component<Probe>(log, entry);
    return sc;
  });
  ASSERT_TRUE(e.scenes().load_now(0));
  e.step();
  log.clear();
  EXPECT_TRUE(e.scenes().request_load(1));
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("input", "pointer", "first.update", "animate", "contacts", "first.disable",
                                     "first.destroy", "second.enable", "draw"));
  EXPECT_EQ(e.scenes().current_index(), 1);
  log.clear();
  e.step();
  EXPECT_THAT(log.lines, ElementsAre("input", "second.start", "pointer", "second.update", "animate", "contacts",
                                     "draw"));
}

// Loads another scene at once from its update, as careless game code might.
class ImpatientLoader : public Component {
 public:
  void update() override { engine().scenes().load_now(1); }
};

TEST(SceneChange, ImmediateLoadDuringAFrameWaitsForStepEight) {
  Log log;
  Engine e;
  e.scenes().set_build_list({"first", "second"});
  e.scenes().set_loader([&log](Engine& en, const std::string& entry, std::vector<std::string>&) {
    auto sc = std::make_unique<Scene>(en, entry);
    SceneObject& o = sc->create_object(entry);
    o.add_component<Probe>(log, entry);
    if (entry == "first") o.add_component<ImpatientLoader>();
    return sc;
  });
  ASSERT_TRUE(e.scenes().load_now(0));
  e.step();  // the first scene finishes its frame; the second replaces it at step 8
  EXPECT_EQ(e.scenes().current_index(), 1);
  EXPECT_THAT(log.lines, ElementsAre("first.enable", "first.start", "first.update", "first.disable",
                                     "first.destroy", "second.enable"));
}

TEST(SceneChange, UnknownOrBrokenScenesAreReportedAndTheCurrentOneStays) {
  Engine e;
  std::vector<std::string> reported;
  e.scenes().set_error_sink([&](const std::string& m) { reported.push_back(m); });
  e.scenes().set_build_list({"good", "broken"});
  e.scenes().set_loader([](Engine& en, const std::string& entry, std::vector<std::string>& errors) {
    if (entry == "broken") {
      errors.push_back("broken.yaml:1:1: bad");
      return std::unique_ptr<Scene>();
    }
    return std::make_unique<Scene>(en, entry);
  });
  ASSERT_TRUE(e.scenes().load_now(0));
  EXPECT_FALSE(e.scenes().request_load(7));
  EXPECT_TRUE(e.scenes().request_load(1));
  e.step();
  EXPECT_EQ(e.scenes().current_index(), 0);
  EXPECT_EQ(e.scene()->name(), "good");
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_EQ(reported[0], "scene 7 is not in the build list (2 scenes)");
  EXPECT_EQ(reported[1], "scene 1 (broken) was not loaded:");
  EXPECT_EQ(reported[2], "broken.yaml:1:1: bad");
}

TEST(Time, ScaledStepAndFrameCount) {
  Engine e;
  e.scenes().create_scene("t");
  e.time().set_fixed_step(0.02f);
  e.step();
  e.time().set_time_scale(0.5f);
  e.step();
  EXPECT_FLOAT_EQ(e.time().delta_time(), 0.01f);
  EXPECT_NEAR(e.time().time(), 0.03, 1e-6);
  e.time().set_time_scale(0);
  e.step();
  EXPECT_EQ(e.time().delta_time(), 0.0f);
  EXPECT_EQ(e.time().frame_count(), 3u);
  EXPECT_NEAR(e.time().unscaled_time(), 0.06, 1e-6);
}

TEST(Time, RealStepIsCapped) {
  GameTime t;
  t.begin_frame(5.0f);
  EXPECT_FLOAT_EQ(t.delta_time(), 0.1f);
  t.begin_frame(-1.0f);
  EXPECT_FLOAT_EQ(t.delta_time(), 0.0f);
}

}  // namespace
}  // namespace engine
