// Lookups, hierarchy order, transforms and the random source.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "test_support.h"

namespace engine {
namespace {

// Checks name, path, tag and component lookups, sibling order, reparenting, transforms and the
// seeded random source through the public engine interface. The hierarchy tests share one small
// tree, rebuilt for each test, in which an inactive branch separates lookups that skip inactive
// objects from those that reach them. The integer held by a marker component identifies it, so a
// test can compare both which components were found and in what order. The transform tests build
// their own scenes and compare results with small tolerances, because rotation and scaling leave
// rounding errors.
class Marker : public Component {
 public:
  explicit Marker(int v = 0) : value(v) {}
  int value;
};
// Derives from Marker so that a query for Marker also has to return this type, while a query for
// OtherMarker must not return plain markers.
class OtherMarker : public Marker {
 public:
  using Marker::Marker;
};

std::vector<std::string> names(const std::vector<SceneObject*>& objs) {
  std::vector<std::string> out;
  for (auto* o : objs) out.push_back(o->name());
  return out;
}

// /A (tag T) { /A/X (inactive, tag T) { /A/X/Y }, /A/Z (tag T) }, /B { /B/X }
struct Tree : ::testing::Test {
  Engine e;
  Scene* s = nullptr;
  // Non-owning pointers into the scene, refilled by SetUp for each test.
  SceneObject *a, *ax, *axy, *az, *b, *bx;
  void SetUp() override {
    s = &e.scenes().create_scene("t");
    a = &s->create_object("A");
    ax = &s->create_object("X", a);
    axy = &s->create_object("Y", ax);
    az = &s->create_object("Z", a);
    b = &s->create_object("B");
    bx = &s->create_object("X", b);
    a->set_tag("T");
    ax->set_tag("T");
    az->set_tag("T");
    // Only X's own flag is cleared, yet Y below it also drops out of the active lookups. X keeps
    // its tag, so the tag tests can show that activity decides the match.
    ax->set_active(false);
  }
};

TEST_F(Tree, FindByNameSeesActiveObjectsInPreOrder) {
  EXPECT_EQ(s->find("X"), bx);  // /A/X is inactive
  EXPECT_EQ(s->find("Y"), nullptr);
  EXPECT_EQ(s->find_any("X"), ax);
  EXPECT_EQ(s->find_any("Y"), axy);
  EXPECT_EQ(s->find("/B/X"), bx);
  EXPECT_EQ(s->find("/A/X"), nullptr);
  EXPECT_EQ(s->find_path("/A/X/Y"), axy);
  EXPECT_EQ(s->find_path("A/X/Y"), axy);
  EXPECT_EQ(s->find_path("/A/Nope"), nullptr);
  EXPECT_EQ(s->find_path(""), nullptr);
}

TEST_F(Tree, ChildDescendantAndRelativePaths) {
  EXPECT_EQ(a->find_child("X"), ax);  // direct children are found active or not
  EXPECT_EQ(a->find_child("Y"), nullptr);
  EXPECT_EQ(a->find_descendant("Y"), nullptr);  // only through active objects
  EXPECT_EQ(a->find_descendant("A"), a);        // self first
  EXPECT_EQ(a->find_descendant("Z"), az);
  // The first ".." leads from Y to the inactive X and the second to A, so relative paths may pass
  // through inactive objects.
  EXPECT_EQ(axy->find_path("../../Z"), az);
  EXPECT_EQ(axy->find_path("../.."), a);
  EXPECT_EQ(axy->path(), "/A/X/Y");
  EXPECT_EQ(axy->parent(), ax);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(Tree, TagsSeeActiveObjectsInPreOrder) {
  EXPECT_EQ(s->find_with_tag("T"), a);
  EXPECT_THAT(names(s->find_all_with_tag("T")), ::testing::ElementsAre("A", "Z"));
  EXPECT_EQ(s->find_with_tag("none"), nullptr);
}

TEST_F(Tree, ComponentsInChildrenInPreOrderWithInactiveOnRequest) {
  a->add_component<Marker>(1);
  axy->add_component<OtherMarker>(2);
  az->add_component<Marker>(3);
  a->add_component<Marker>(4);
  bx->add_component<Marker>(5);
  std::vector<int> active, all;
  for (auto* m : a->get_components_in_children<Marker>()) active.push_back(m->value);
  for (auto* m : a->get_components_in_children<Marker>(true)) all.push_back(m->value);
  // A's own components come first in attach order, so 4 precedes Z's 3 although it was added
  // later.
  EXPECT_THAT(active, ::testing::ElementsAre(1, 4, 3));
  EXPECT_THAT(all, ::testing::ElementsAre(1, 4, 2, 3));
  EXPECT_EQ(a->get_component_in_children<OtherMarker>(), nullptr);
  EXPECT_EQ(a->get_component_in_children<OtherMarker>(true)->value, 2);
  // The search begins at the object itself: Y's own 2 wins over A's 1, and Y being inactive does
  // not hide it.
  EXPECT_EQ(axy->get_component_in_parent<Marker>()->value, 2);
  EXPECT_EQ(s->components_of<Marker>().size(), 4u);
  EXPECT_EQ(s->components_of<Marker>(true).size(), 5u);
}

TEST_F(Tree, SiblingIndexReordersAndChangesPreOrder) {
  SceneObject& c = s->create_object("C");
  EXPECT_EQ(c.sibling_index(), 2);
  c.set_sibling_index(0);
  EXPECT_THAT(names(s->top_level()), ::testing::ElementsAre("C", "A", "B"));
  EXPECT_LT(s->preorder_index(c), s->preorder_index(*a));
  a->set_as_last_sibling();
  EXPECT_THAT(names(s->top_level()), ::testing::ElementsAre("C", "B", "A"));
  // With B now ahead of A, B/X precedes everything under A. Y has an index even though it is
  // inactive.
  EXPECT_GT(s->preorder_index(*axy), s->preorder_index(*bx));
  // An object with fewer children than siblings goes last all the same.
  c.set_as_last_sibling();
  EXPECT_THAT(names(s->top_level()), ::testing::ElementsAre("B", "A", "C"));
  c.set_sibling_index(0);
  // Negative indices clamp to the first place.
  c.set_sibling_index(-5);
  EXPECT_EQ(c.sibling_index(), 0);
}

TEST_F(Tree, ReparentingRefusesCyclesAndUpdatesActivity) {
  a->set_parent(axy);  // would make a cycle
  EXPECT_EQ(a->parent(), nullptr);
  bx->set_parent(ax);
  EXPECT_FALSE(bx->active_in_hierarchy());
  EXPECT_EQ(b->child_count(), 0);
  bx->set_parent(nullptr);
  EXPECT_TRUE(bx->active_in_hierarchy());
  // An object moved back to the top level is appended after the existing ones.
  EXPECT_EQ(s->top_level().back(), bx);
}

TEST(Transform, WorldMatrixComposesRotationScaleAndMirroring) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& p = s.create_object("P");
  p.set_local_position({100, 0});
  p.set_rotation(90);
  p.set_local_scale({2, 2});
  SceneObject& c = s.create_object("C", &p);
  c.set_local_position({10, 0});
  const Vec2 w = c.world_position();
  // The order is scale, rotate, translate: (10, 0) doubles to (20, 0), turns to (0, 20), then
  // shifts to (100, 20).
  EXPECT_NEAR(w.x, 100, 1e-4);
  EXPECT_NEAR(w.y, 20, 1e-4);
  c.set_world_position({0, 0});
  EXPECT_NEAR(c.local_position().x, 0, 1e-4);
  // The inverse runs backwards: (0, 0) less (100, 0) is (-100, 0), turned back by 90 degrees is
  // (0, 100), halved is (0, 50).
  EXPECT_NEAR(c.local_position().y, 50, 1e-4);
  EXPECT_NEAR(c.inverse_transform_point(c.world_position()).x, 0, 1e-4);

  SceneObject& m = s.create_object("Mirror");
  m.set_local_scale({-1, 1});
  const Vec2 mirrored = m.transform_point({5, 3});
  EXPECT_NEAR(mirrored.x, -5, 1e-5);
  EXPECT_NEAR(mirrored.y, 3, 1e-5);
}

TEST(Transform, ReparentKeepsWorldOrLocalPlacement) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& p = s.create_object("P");
  p.set_local_position({100, 50});
  p.set_local_scale({2, 2});
  p.set_local_z(5);
  SceneObject& o = s.create_object("O");
  o.set_local_position({300, 50});
  o.set_parent(&p, true);
  // Keeping the world placement recomputes the local one: (300 - 100) / 2 = 100, and scale 1 / 2 =
  // 0.5.
  EXPECT_NEAR(o.local_position().x, 100, 1e-4);
  EXPECT_NEAR(o.local_scale().x, 0.5, 1e-6);
  EXPECT_NEAR(o.world_position().x, 300, 1e-4);
  EXPECT_NEAR(o.world_z(), 0, 1e-6);
  SceneObject& q = s.create_object("Q");
  q.set_local_position({10, 10});
  q.set_parent(&p, false);
  EXPECT_EQ(q.local_position(), Vec2(10, 10));
  // Here the local position is kept, so the object moves in the world: 100 + 2 * 10 = 120.
  EXPECT_NEAR(q.world_position().x, 120, 1e-4);
}

TEST(Transform, TranslateMovesAlongTheObjectsOwnAxes) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& o = s.create_object("O");
  o.set_rotation(90);
  o.translate({10, 0});
  EXPECT_NEAR(o.world_position().x, 0, 1e-4);
  EXPECT_NEAR(o.world_position().y, 10, 1e-4);
}

TEST(RandomSource, SameSeedSameDrawsAndRangesHold) {
  Random a(42), b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int x = a.range(-3, 4);
    EXPECT_EQ(x, b.range(-3, 4));
    EXPECT_GE(x, -3);
    EXPECT_LT(x, 4);
    seen.insert(x);
    const float f = a.range(2.0f, 5.0f);
    // The result is unused, but the draw keeps b in step with a for the next integer comparison.
    b.range(2.0f, 5.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LT(f, 5.0f);
  }
  // The upper bound is exclusive, so the possible values are -3 to 3, seven in all.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(a.range(5, 5), 5);
  // An empty or reversed range yields its lower bound.
  EXPECT_EQ(a.range(5, 1), 5);
  Random c(7);
  // A fresh generator is needed because a has already advanced; this compares the first draws of
  // two seeds.
  EXPECT_NE(Random(42).range(0, 1 << 30), c.range(0, 1 << 30));
}

}  // namespace
}  // namespace engine
