// Draw order of the built list: sorting order, then depth, then hierarchy order; what is skipped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/draw_list_builder.h"
#include "render_test_support.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using test::drawn;
using test::sprite_object;

// Small scenes are built and the names read back from the finished list are compared with the
// expected drawing order. A test creates objects in s, changes them and calls build(), which
// refills the shared list from the scene, so one test can build again after a change and expect no
// leftovers. The last two tests use no scene and exercise DrawList and DrawKey with hand-written
// keys.
struct DrawOrder : ::testing::Test {
  Engine e;
  // Refers into e, so e must stay declared above it: members are initialised in declaration order.
  Scene& s = e.scenes().create_scene("t");
  DrawList list;
  std::vector<std::string> build() {
    build_draw_list(s, list);
    return drawn(list);
  }
};

TEST_F(DrawOrder, SortingOrderBeatsDepthWhichBeatsHierarchy) {
  sprite_object(s, "A");
  sprite_object(s, "Behind").set_sorting_order(-1);
  sprite_object(s, "Far").object().set_local_z(5);  // a larger z is farther away: drawn first
  auto& front = sprite_object(s, "Front");
  front.set_sorting_order(1);
  front.object().set_local_z(10);  // depth never beats sorting order
  sprite_object(s, "E");
  auto& near = sprite_object(s, "Near");
  near.object().set_local_z(-2);
  // Sorting orders -1 and 1 fix the two ends. The rest share order 0 and go by z: 5, then A and E
  // tied at 0 in creation order, then -2.
  EXPECT_THAT(build(), ElementsAre("Behind", "Far", "A", "E", "Near", "Front"));

  // Depth is the world z: a child inherits its parent's.
  auto& deep_parent = s.create_object("DeepParent");
  deep_parent.set_local_z(20);
  sprite_object(s, "DeepChild", &deep_parent).object().set_local_z(-1);
  // DeepChild's world z is 20 - 1 = 19, so it precedes Far at 5 although its own z is negative.
  EXPECT_THAT(build(), ElementsAre("Behind", "DeepChild", "Far", "A", "E", "Near", "Front"));
}

TEST_F(DrawOrder, HierarchyPreOrderPutsChildrenAndLaterSiblingsOnTop) {
  auto& p = sprite_object(s, "P").object();
  sprite_object(s, "P1", &p);
  auto& p2 = sprite_object(s, "P2", &p).object();
  sprite_object(s, "P2a", &p2);
  auto& q = sprite_object(s, "Q").object();
  EXPECT_THAT(build(), ElementsAre("P", "P1", "P2", "P2a", "Q"));

  p2.set_sibling_index(0);
  EXPECT_THAT(build(), ElementsAre("P", "P2", "P2a", "P1", "Q"));
  q.set_sibling_index(0);
  EXPECT_THAT(build(), ElementsAre("Q", "P", "P2", "P2a", "P1"));
  p2.set_as_last_sibling();
  EXPECT_THAT(build(), ElementsAre("Q", "P", "P1", "P2", "P2a"));
  // The whole subtree moves: P2 and P2a now follow Q directly and so come before P.
  p2.set_parent(&q);
  EXPECT_THAT(build(), ElementsAre("Q", "P2", "P2a", "P", "P1"));
}

TEST_F(DrawOrder, SkipsInactiveObjectsDisabledGraphicsAndDestroyedObjects) {
  auto& a = sprite_object(s, "A").object();
  sprite_object(s, "A1", &a);
  auto& b = sprite_object(s, "B");
  auto& c = sprite_object(s, "C").object();
  sprite_object(s, "D");
  EXPECT_THAT(build(), ElementsAre("A", "A1", "B", "C", "D"));
  // Deactivating A must also drop its child A1, although A1 itself is left unchanged.
  a.set_active(false);
  b.set_enabled(false);
  c.destroy();
  EXPECT_THAT(build(), ElementsAre("D"));
  // A disabled graphic does not hide its object's children.
  a.set_active(true);
  a.get_component<SpriteRenderer>()->set_enabled(false);
  EXPECT_THAT(build(), ElementsAre("A1", "D"));
}

TEST_F(DrawOrder, EachGraphicOfAnObjectSortsByItsOwnOrderAndTiesKeepAttachOrder) {
  auto& o = s.create_object("O");
  auto& first = o.add_component<SpriteRenderer>();
  first.set_sprite(test::picture("first"));
  auto& second = o.add_component<SpriteRenderer>();
  second.set_sprite(test::picture("second"));
  sprite_object(s, "Later");
  EXPECT_THAT(build(), ElementsAre("first", "second", "Later"));
  second.set_sorting_order(-1);
  EXPECT_THAT(build(), ElementsAre("second", "first", "Later"));
  first.set_sorting_order(2);
  // Later, at order 0, now lies between two graphics of one object, at -1 and 2.
  EXPECT_THAT(build(), ElementsAre("second", "Later", "first"));
}

TEST(DrawList, AddAppliesStateAndSortIsStable) {
  DrawList list;
  DrawState faded;
  faded.alpha = 0.5f;
  faded.clipped = true;
  faded.clip = {1, 2, 3, 4};
  const Color c{0.2f, 0.4f, 0.6f, 0.8f};
  list.add(DrawKind::Quad, DrawKey{1, 0, 0}, c, faded).sprite = test::picture("a");
  list.add(DrawKind::Quad, DrawKey{0, 0, 7}, c, DrawState{}).sprite = test::picture("b");
  list.add(DrawKind::Quad, DrawKey{1, 0, 0}, c, DrawState{}).sprite = test::picture("c");
  list.add(DrawKind::Quad, DrawKey{0, 0, 7}, c, DrawState{}).sprite = test::picture("d");
  const DrawItem& a = list.items()[0];
  // The state scales alpha alone: 0.8 * 0.5 = 0.4. This is read before sort(), while index 0 is
  // still the item added first.
  EXPECT_EQ(a.color, (Color{0.2f, 0.4f, 0.6f, 0.4f}));
  EXPECT_TRUE(a.clipped);
  EXPECT_EQ(a.clip, (Rect{1, 2, 3, 4}));
  EXPECT_FALSE(list.items()[1].clipped);
  list.sort();
  // Order 0 puts b and d ahead of order 1; within each pair the keys are equal, so the order of
  // adding decides.
  EXPECT_THAT(drawn(list), ElementsAre("b", "d", "a", "c"));
  list.clear();
  EXPECT_TRUE(list.items().empty());
}

TEST(DrawKey, OrdersBySortingOrderThenFartherFirstThenPreOrder) {
  EXPECT_LT((DrawKey{-1, -100, 50}), (DrawKey{0, 100, 0}));
  EXPECT_LT((DrawKey{0, 5, 50}), (DrawKey{0, 1, 0}));
  EXPECT_LT((DrawKey{0, 1, 3}), (DrawKey{0, 1, 4}));
  // A key is not less than itself, as standard sorting requires of a comparison.
  EXPECT_FALSE((DrawKey{0, 1, 4}) < (DrawKey{0, 1, 4}));
}

}  // namespace
}  // namespace engine
