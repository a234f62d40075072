// Mask clipping of descendants (nested masks intersect) and the visibility of points for the UI.
#include <gtest/gtest.h>

#include <map>

#include "engine/render/draw_list_builder.h"
#include "engine/render/rect_mask.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::sprite_object;

struct Clip {
  bool clipped = false;
  Rect rect;
};

std::map<std::string, Clip> clips(const DrawList& list) {
  std::map<std::string, Clip> out;
  for (const DrawItem& i : list.items()) out[i.sprite->texture()] = {i.clipped, i.clip};
  return out;
}

// /View (mask, rect 200 x 100 centred at (100, 0)) { /View/Content { /View/Content/Item } }, /Other
struct Masks : ::testing::Test {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& view = sprite_object(s, "View").object();
  SceneObject& content = sprite_object(s, "Content", &view).object();
  SceneObject& item = sprite_object(s, "Item", &content).object();
  SceneObject& other = sprite_object(s, "Other").object();
  RectMask& mask = view.add_component<RectMask>();
  DrawList list;

  void SetUp() override {
    view.set_local_position({100, 0});
    view.set_rect_size({200, 100});
  }
  std::map<std::string, Clip> build() {
    build_draw_list(s, list);
    return clips(list);
  }
};

TEST_F(Masks, ClipsDescendantsToTheWorldBoundsOfTheRect) {
  auto c = build();
  EXPECT_FALSE(c["View"].clipped);  // the mask's own graphic is not clipped
  EXPECT_FALSE(c["Other"].clipped);
  for (const char* name : {"Content", "Item"}) {
    EXPECT_TRUE(c[name].clipped) << name;
    EXPECT_EQ(c[name].rect, (Rect{0, -50, 200, 100})) << name;
  }

  // The bounds follow pivot, scale and rotation: a quarter turn stands the rect on its end.
  view.set_pivot({0, 0});
  view.set_local_scale({2, 1});
  EXPECT_EQ(mask.world_rect(), (Rect{100, 0, 400, 100}));
  view.set_rotation(90);
  const Rect r = mask.world_rect();
  EXPECT_NEAR(r.x, 0, 1e-3f);
  EXPECT_NEAR(r.y, 0, 1e-3f);
  EXPECT_NEAR(r.w, 100, 1e-3f);
  EXPECT_NEAR(r.h, 400, 1e-3f);
}

TEST_F(Masks, NestedMasksIntersect) {
  // The content's rect is 200 x 200 around (150, 0): it overlaps the view's right part.
  content.set_local_position({50, 0});
  content.set_rect_size({200, 200});
  content.add_component<RectMask>();
  auto c = build();
  EXPECT_EQ(c["Content"].rect, (Rect{0, -50, 200, 100}));
  EXPECT_EQ(c["Item"].rect, (Rect{50, -50, 150, 100}));

  // Disjoint masks leave nothing visible.
  content.set_local_position({1000, 0});
  c = build();
  EXPECT_TRUE(c["Item"].clipped);
  EXPECT_EQ(c["Item"].rect.w, 0);
  EXPECT_FALSE(RectMask::is_point_visible(item, {100, 0}));
  EXPECT_FALSE(RectMask::is_point_visible(item, {1100, 0}));
}

TEST_F(Masks, DisabledOrRectlessMasksClipNothing) {
  mask.set_enabled(false);
  EXPECT_FALSE(build()["Item"].clipped);
  mask.set_enabled(true);
  view.set_has_rect(false);
  EXPECT_FALSE(build()["Item"].clipped);
  EXPECT_TRUE(RectMask::is_point_visible(item, {5000, 5000}));
}

TEST_F(Masks, PointIsVisibleOnlyInsideEveryEnclosingMask) {
  content.set_local_position({50, 0});
  content.set_rect_size({200, 200});
  content.add_component<RectMask>();
  struct Probe {
    Vec2 point;
    bool item_sees, content_sees;
  };
  for (const Probe p : {Probe{{100, 0}, true, true}, Probe{{25, 0}, false, true}, Probe{{199, 49}, true, true},
                        Probe{{150, 80}, false, false}, Probe{{-10, 0}, false, false}, Probe{{50, -50}, true, true}}) {
    EXPECT_EQ(RectMask::is_point_visible(item, p.point), p.item_sees) << p.point.x << ", " << p.point.y;
    EXPECT_EQ(RectMask::is_point_visible(content, p.point), p.content_sees) << p.point.x << ", " << p.point.y;
  }
  // The view itself is not inside its own mask, nor is an object outside the masked subtree.
  EXPECT_TRUE(RectMask::is_point_visible(view, {-500, 0}));
  EXPECT_TRUE(RectMask::is_point_visible(other, {-500, 0}));
  Rect clip;
  EXPECT_TRUE(RectMask::clip_at(item, clip));
  EXPECT_EQ(clip, (Rect{50, -50, 150, 100}));
  EXPECT_FALSE(RectMask::clip_at(view, clip));
}

}  // namespace
}  // namespace engine
