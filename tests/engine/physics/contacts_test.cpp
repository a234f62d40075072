// Trigger contacts at step 7: once per new overlap, on both sides, by collider id and never by a
// pointer to something freed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/polygon_collider.h"
#include "physics_test_support.h"

namespace engine {
namespace {

using test::ContactLog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Moves its object by a fixed step in every update (step 4, before contacts at step 7).
class Mover : public Component {
 public:
  explicit Mover(Vec2 step) : step_(step) {}
  void update() override { object().set_local_position(object().local_position() + step_); }

 private:
  Vec2 step_;
};

// Destroys the other collider's object when it touches it.
class DestroyOther : public Component {
 public:
  void on_trigger_enter(Collider& other) override { other.object().destroy(); }
};

// Deactivates an object the first time its own object is touched.
class DeactivateOnEnter : public Component {
 public:
  explicit DeactivateOnEnter(SceneObject& target) : target_(&target) {}
  void on_trigger_enter(Collider&) override {
    if (target_) target_->set_active(false);
    target_ = nullptr;
  }

 private:
  SceneObject* target_;
};

class Contacts : public ::testing::Test {
 protected:
  Contacts() { e.add_system(ps); }

  // A trigger circle of radius 1 with a contact log.
  CircleCollider& trigger_circle(const char* name, Vec2 at) {
    SceneObject& o = s.create_object(name);
    o.set_local_position(at);
    auto& c = o.add_component<CircleCollider>();
    c.set_radius(1);
    c.set_trigger(true);
    o.add_component<ContactLog>(log);
    return c;
  }
  // The log of one frame.
  std::vector<std::string> step() {
    log.clear();
    e.step();
    return log;
  }

  std::vector<std::string> log;  // outlives the engine
  Engine e;
  PhysicsSystem ps;
  Scene& s = e.scenes().create_scene("t");
};

TEST_F(Contacts, EnterOnceStayQuietLeaveAndEnterAgain) {
  trigger_circle("A", {0, 0});
  CircleCollider& b = trigger_circle("B", {5, 0});
  SceneObject& bo = b.object();
  EXPECT_THAT(step(), IsEmpty());
  bo.set_local_position({1.5f, 0});
  EXPECT_THAT(step(), ElementsAre("A <- B", "B <- A"));
  EXPECT_EQ(ps.overlapping_pairs(), 1u);
  bo.set_local_position({1, 0.5f});
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_THAT(step(), IsEmpty());
  bo.set_local_position({5, 0});
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ps.overlapping_pairs(), 0u);
  bo.set_local_position({-1.5f, 0});
  EXPECT_THAT(step(), ElementsAre("A <- B", "B <- A"));
}

TEST_F(Contacts, MovingCircleFiresOnceOnTheFrameItArrives) {
  trigger_circle("A", {0, 0});
  CircleCollider& b = trigger_circle("B", {5.25f, 0});
  b.object().add_component<Mover>(Vec2{-0.5f, 0});
  // B reaches x = 1.75 (within 2 of A) on the 7th frame and leaves past x = -2 on the 15th.
  std::vector<int> frames;
  for (int frame = 1; frame <= 20; ++frame)
    for (const std::string& line : step()) {
      EXPECT_TRUE(line == "A <- B" || line == "B <- A") << line;
      frames.push_back(frame);
    }
  EXPECT_THAT(frames, ElementsAre(7, 7));
}

TEST_F(Contacts, EveryComponentOfBothSidesHearsTheOtherCollider) {
  CircleCollider& a = trigger_circle("A", {0, 0});
  CircleCollider& b = trigger_circle("B", {1, 0});
  auto& second = a.object().add_component<ContactLog>(log);
  step();
  EXPECT_THAT(log, ElementsAre("A <- B", "A <- B", "B <- A"));
  EXPECT_EQ(second.last_other, &b);
  EXPECT_EQ(b.object().get_component<ContactLog>()->last_other, &a);
}

TEST_F(Contacts, EachNewPairOfAGroupReportsOnce) {
  trigger_circle("A", {0, 0});
  trigger_circle("B", {1, 0});
  trigger_circle("C", {0.5f, 1});
  EXPECT_THAT(step(), ElementsAre("A <- B", "B <- A", "A <- C", "C <- A", "B <- C", "C <- B"));
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ps.overlapping_pairs(), 3u);
}

TEST_F(Contacts, NonTriggerCollidersTakeNoPart) {
  trigger_circle("A", {0, 0});
  CircleCollider& b = trigger_circle("B", {1, 0});
  b.set_trigger(false);
  EXPECT_THAT(step(), IsEmpty());
  // Turning the flag on makes it a new overlap.
  b.set_trigger(true);
  EXPECT_THAT(step(), ElementsAre("A <- B", "B <- A"));
}

TEST_F(Contacts, CollidersOfOneObjectNeverTouch) {
  CircleCollider& a = trigger_circle("A", {0, 0});
  auto& box = a.object().add_component<BoxCollider>();
  box.set_trigger(true);
  EXPECT_THAT(step(), IsEmpty());
  trigger_circle("B", {1.4f, 0});
  // B touches both colliders of A: one report per pair.
  EXPECT_THAT(step(), ElementsAre("A <- B", "B <- A", "A <- B", "B <- A"));
}

TEST_F(Contacts, ShapesAreTestedExactlyNotByBounds) {
  trigger_circle("A", {0, 0});
  SceneObject& corner = s.create_object("Corner");
  // Its bounds meet A's, its nearest corner is 1.06 from A's centre.
  corner.set_local_position({1.25f, 1.25f});
  auto& box = corner.add_component<BoxCollider>();
  box.set_size({1, 1});
  box.set_trigger(true);
  corner.add_component<ContactLog>(log);
  SceneObject& region = s.create_object("Region");
  auto& poly = region.add_component<PolygonCollider>();
  // A triangle holding A's centre and Corner's nearest corner.
  poly.set_points({{-3, -3}, {3, -3}, {-3, 3}});
  poly.set_offset({1.5f, 1.5f});
  poly.set_trigger(true);
  region.add_component<ContactLog>(log);
  EXPECT_THAT(step(), ElementsAre("A <- Region", "Region <- A", "Corner <- Region", "Region <- Corner"));
  // Now its long edge passes 0.71 from A's centre and 1.77 from Corner, whose bounds it still meets.
  poly.set_offset({-0.5f, -0.5f});
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ps.overlapping_pairs(), 1u);  // A and Region still overlap
}

TEST_F(Contacts, DisabledDeactivatedOrZeroSizeColliderLeavesItsPairs) {
  trigger_circle("A", {0, 0});
  CircleCollider& b = trigger_circle("B", {1, 0});
  ASSERT_THAT(step(), ElementsAre("A <- B", "B <- A"));

  b.set_enabled(false);
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ps.overlapping_pairs(), 0u);
  b.set_enabled(true);
  EXPECT_THAT(step(), ElementsAre("A <- B", "B <- A"));

  b.object().set_active(false);
  EXPECT_THAT(step(), IsEmpty());
  b.object().set_active(true);
  EXPECT_THAT(step(), ElementsAre("A <- B", "B <- A"));

  b.set_radius(0);
  EXPECT_THAT(step(), IsEmpty());
  b.set_radius(1);
  EXPECT_THAT(step(), ElementsAre("A <- B", "B <- A"));
}

TEST_F(Contacts, DestroyedMidOverlapIsForgottenWithoutTouchingIt) {
  trigger_circle("A", {0, 0});
  CircleCollider& b = trigger_circle("B", {1, 0});
  CircleCollider& c = trigger_circle("C", {-1.2f, 0});
  ASSERT_EQ(step().size(), 4u);
  // Destroyed between frames: gone from this frame's pass, freed at its step 8.
  b.object().destroy();
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ps.overlapping_pairs(), 1u);
  // Only the collider component this time; its object stays.
  SceneObject& co = c.object();
  s.destroy(c);
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ps.overlapping_pairs(), 0u);
  // A new collider on the same object is a new overlap.
  auto& again = co.add_component<CircleCollider>();
  again.set_trigger(true);
  EXPECT_THAT(step(), ElementsAre("A <- C", "C <- A"));
  EXPECT_THAT(step(), IsEmpty());
}

TEST_F(Contacts, CallbackDestroyingTheOtherSideSkipsItsReport) {
  CircleCollider& a = trigger_circle("A", {0, 0});
  a.object().add_component<DestroyOther>();
  trigger_circle("B", {1, 0});
  // A hears B and destroys it; B, already gone, hears nothing.
  EXPECT_THAT(step(), ElementsAre("A <- B"));
  EXPECT_EQ(s.find_any("B"), nullptr);
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ps.overlapping_pairs(), 0u);
}

TEST_F(Contacts, CallbackDeactivatingALaterPairDropsIt) {
  CircleCollider& a = trigger_circle("A", {0, 0});
  CircleCollider& c = trigger_circle("C", {0, 1});
  trigger_circle("B", {1, 0});
  // A's first contact (with C, earlier in the hierarchy) switches B off before B's turn.
  a.object().add_component<DeactivateOnEnter>(*s.find("B"));
  EXPECT_THAT(step(), ElementsAre("A <- C", "C <- A"));
  // Neither A-B nor C-B was reported, and neither is remembered.
  EXPECT_EQ(ps.overlapping_pairs(), 1u);
  c.object().set_active(false);
  s.find_any("B")->set_active(true);
  EXPECT_THAT(step(), ElementsAre("A <- B", "B <- A"));
}

// Random circles and boxes, some turned: the sweep finds exactly the pairs that testing every pair
// finds, and tests far fewer of them.
TEST_F(Contacts, SweepFindsTheSamePairsAsTestingAll) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-900, 900);
  std::uniform_real_distribution<float> extent(5, 30);
  std::uniform_real_distribution<float> angle(0, 90);
  std::vector<Collider*> all;
  for (int i = 0; i < 300; ++i) {
    std::string name = "O";
    name += std::to_string(i);
    SceneObject& o = s.create_object(name);
    o.set_local_position({pos(rng), pos(rng) * 0.5f});
    o.set_rotation(angle(rng));
    Collider* c = nullptr;
    if (i % 2) {
      auto& circle = o.add_component<CircleCollider>();
      circle.set_radius(extent(rng));
      c = &circle;
    } else {
      auto& box = o.add_component<BoxCollider>();
      box.set_size({extent(rng) * 2, extent(rng)});
      c = &box;
    }
    c->set_trigger(true);
    o.add_component<ContactLog>(log);
    all.push_back(c);
  }
  std::set<std::pair<std::string, std::string>> expected;
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t k = i + 1; k < all.size(); ++k)
      if (all[i]->overlaps(*all[k])) {
        expected.insert({all[i]->object().name(), all[k]->object().name()});
        expected.insert({all[k]->object().name(), all[i]->object().name()});
      }
  ASSERT_GT(expected.size(), 20u);

  std::set<std::pair<std::string, std::string>> reported;
  for (const std::string& line : step()) {
    const auto sep = line.find(" <- ");
    EXPECT_TRUE(reported.insert({line.substr(0, sep), line.substr(sep + 4)}).second) << "twice: " << line;
  }
  EXPECT_EQ(reported, expected);
  EXPECT_EQ(ps.overlapping_pairs(), expected.size() / 2);
  EXPECT_LT(ps.exact_tests(), all.size() * (all.size() - 1) / 2 / 20);
}

}  // namespace
}  // namespace engine
