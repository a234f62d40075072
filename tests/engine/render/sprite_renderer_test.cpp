// Where a sprite renderer's quad lands in the world, and its bounds.
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::expect_near;

// The defaults make an empty {} the identity transform, so a row in the table names only what it
// changes. Scale has to default to 1, since 0 would collapse the quad to a point.
struct Pose {
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
};

struct QuadCase {
  const char* name;
  Vec2 pivot;
  Pose parent;
  Pose self;
  Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left of the 40 x 20 picture
};

// Corners start relative to the pivot, then go through the object's scale, rotation and position,
// then the parent's. In the moved, turned and scaled parent row the bottom-left corner is (-20,
// -10); the object's position makes it (-15, -10), the parent's scale (-30, -20), its quarter turn
// (20, -30) and its position (30, -30).
const QuadCase kQuads[] = {
    {"centred at a position", {0.5f, 0.5f}, {}, {{100, 50}}, {{80, 40}, {120, 40}, {120, 60}, {80, 60}}},
    {"scaled", {0.5f, 0.5f}, {}, {{}, 0, {2, 3}}, {{-40, -30}, {40, -30}, {40, 30}, {-40, 30}}},
    {"mirrored by negative x scale", {0.5f, 0.5f}, {}, {{}, 0, {-1, 1}}, {{20, -10}, {-20, -10}, {-20, 10}, {20, 10}}},
    {"mirrored by negative y scale", {0.5f, 0.5f}, {}, {{}, 0, {1, -1}}, {{-20, 10}, {20, 10}, {20, -10}, {-20, -10}}},
    {"rotated a quarter turn", {0.5f, 0.5f}, {}, {{}, 90, {1, 1}}, {{10, -20}, {10, 20}, {-10, 20}, {-10, -20}}},
    {"pivot at the bottom left", {0, 0}, {}, {{5, 5}}, {{5, 5}, {45, 5}, {45, 25}, {5, 25}}},
    {"pivot at the top right", {1, 1}, {}, {}, {{-40, -20}, {0, -20}, {0, 0}, {-40, 0}}},
    {"under a moved, turned and scaled parent", {0.5f, 0.5f}, {{10, 0}, 90, {2, 2}}, {{5, 0}},
     {{30, -30}, {30, 50}, {-10, 50}, {-10, -30}}},
    {"pivot and rotation under a mirrored parent", {0, 0}, {{0, 0}, 0, {-1, 1}}, {{10, 0}, 90, {1, 1}},
     {{-10, 0}, {-10, 40}, {10, 40}, {10, 0}}},
};

TEST(SpriteRenderer, QuadCornersFollowPivotAndWorldMatrix) {
  for (const auto& c : kQuads) {
    SCOPED_TRACE(c.name);
    // A new engine for each row keeps one row's objects and transforms out of the next.
    Engine e;
    auto& s = e.scenes().create_scene("t");
    auto& parent = s.create_object("P");
    parent.set_local_position(c.parent.position);
    parent.set_rotation(c.parent.rotation);
    parent.set_local_scale(c.parent.scale);
    auto& o = s.create_object("A", &parent);
    o.set_local_position(c.self.position);
    o.set_rotation(c.self.rotation);
    o.set_local_scale(c.self.scale);
    auto& r = o.add_component<SpriteRenderer>();
    // The cut covers the whole 40 x 20 picture, so it changes nothing but the pivot.
    r.set_sprite(test::picture("whole", 40, 20)->cut({0, 0, 40, 20}, c.pivot));
    r.set_color({1, 0.5f, 0.25f, 0.75f});

    DrawList list;
    r.emit(list, DrawState{});
    // Guards the items()[0] below; a failure here ends the test, so later rows do not run.
    ASSERT_EQ(list.items().size(), 1u);
    const DrawItem& item = list.items()[0];
    EXPECT_EQ(item.kind, DrawKind::Quad);
    EXPECT_EQ(item.sprite, r.sprite());
    EXPECT_EQ(item.color, (Color{1, 0.5f, 0.25f, 0.75f}));
    // The order of the corners matters: a mirrored centred quad covers the same area as a plain
    // one, and only the swapped corners show the flip.
    for (int i = 0; i < 4; ++i) expect_near(item.corners[i], c.corners[i]);
  }
}

// Scales multiply down the hierarchy and lose their sign: 40 * |3 * -2| = 240 and 20 * |-1 * 0.5|
// = 10. The 8 x 4 cut gives 48 x 2 the same way. Without a sprite the size is zero.
TEST(SpriteRenderer, BoundsSizeIsSpriteSizeTimesAbsoluteLossyScale) {
  Engine e;
  auto& s = e.scenes().create_scene("t");
  auto& parent = s.create_object("P");
  parent.set_local_scale({3, -1});
  auto& o = s.create_object("A", &parent);
  o.set_local_scale({-2, 0.5f});
  auto& r = o.add_component<SpriteRenderer>();
  EXPECT_EQ(r.bounds_size(), (Vec2{0, 0}));
  r.set_sprite(test::picture("p", 40, 20));
  EXPECT_EQ(r.bounds_size(), (Vec2{240, 10}));
  // A cut region is the sprite's size, not its texture's.
  r.set_picture(test::picture("p", 40, 20)->cut({10, 0, 8, 4}));
  EXPECT_EQ(r.bounds_size(), (Vec2{48, 2}));
  // Both setters fill the same slot, so a picture set through set_picture is also what sprite()
  // returns.
  EXPECT_EQ(r.picture(), r.sprite());
}

TEST(SpriteRenderer, DrawsNothingWithoutASpriteAndTakesKeyFromItsOwnSortingOrder) {
  Engine e;
  auto& s = e.scenes().create_scene("t");
  auto& o = s.create_object("A");
  o.set_local_z(3);
  auto& r = o.add_component<SpriteRenderer>();
  DrawList list;
  r.emit(list, DrawState{});
  EXPECT_TRUE(list.items().empty());

  r.set_sprite(test::picture("p"));
  r.set_sorting_order(-1);
  DrawState state;
  state.alpha = 0.5f;
  state.clipped = true;
  state.clip = {0, 0, 5, 5};
  // The list is not cleared after the first emit, so a size of 1 also shows that the renderer
  // without a sprite added nothing.
  r.emit(list, state);
  ASSERT_EQ(list.items().size(), 1u);
  const DrawItem& item = list.items()[0];
  EXPECT_EQ(item.key.sorting_order, -1);
  EXPECT_EQ(item.key.z, 3);
  EXPECT_EQ(item.color.a, 0.5f);
  EXPECT_TRUE(item.clipped);
  EXPECT_EQ(item.clip, (Rect{0, 0, 5, 5}));
}

}  // namespace
}  // namespace engine
