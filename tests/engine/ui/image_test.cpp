// The Image component: the quad it draws, preserve-aspect fitting, disabled images.
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/draw_list_builder.h"
#include "engine/ui/image.h"
#include "ui_test_support.h"

namespace engine {
namespace {

using test::UiHarness;

void expect_near(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

class ImageTest : public ::testing::Test {
 protected:
  const DrawItem& draw() {
    list.clear();
    image->emit(list, DrawState{});
    EXPECT_EQ(list.items().size(), 1u);
    return list.items()[0];
  }
  UiHarness h;
  SceneObject& o = h.rect_object("Picture", {100, 0}, {400, 200});
  Image* image = &o.add_component<Image>();
  DrawList list;
};

TEST_F(ImageTest, CoversItsRectThroughTheWorldMatrix) {
  const DrawItem& plain = draw();
  EXPECT_EQ(plain.kind, DrawKind::Quad);
  EXPECT_FALSE(plain.sprite);  // a plain rectangle of its colour
  expect_near(plain.corners[0], {-100, -100});
  expect_near(plain.corners[1], {300, -100});
  expect_near(plain.corners[2], {300, 100});
  expect_near(plain.corners[3], {-100, 100});
  // Rotated a quarter turn: the picture's bottom edge now runs upward.
  o.set_rotation(90);
  const DrawItem& turned = draw();
  expect_near(turned.corners[0], {200, -200});
  expect_near(turned.corners[1], {200, 200});
  expect_near(turned.corners[2], {0, 200});
}

TEST_F(ImageTest, PreserveAspectFitsThePictureByThePivot) {
  image->set_sprite(std::make_shared<Sprite>("pictures/square.png", 100, 100));
  EXPECT_EQ(image->picture(), image->sprite());
  expect_near(draw().corners[0], {-100, -100});  // stretched without preserve aspect
  image->set_preserve_aspect(true);
  struct Case {
    Vec2 pivot;
    Vec2 bottom_left, top_right;  // in the object's own space
  };
  // A square in a 400 x 200 rect is 200 x 200; the pivot decides where the spare width goes.
  const Case cases[] = {
      {{0.5f, 0.5f}, {-100, -100}, {100, 100}},
      {{0, 0}, {0, 0}, {200, 200}},
      {{1, 0.5f}, {-200, -100}, {0, 100}},
  };
  for (const Case& c : cases) {
    o.set_pivot(c.pivot);
    const Rect r = image->drawn_rect();
    expect_near({r.x, r.y}, c.bottom_left);
    expect_near({r.x + r.w, r.y + r.h}, c.top_right);
  }
  // A wide picture in the same rect keeps the full width and loses height instead.
  o.set_pivot({0.5f, 0.5f});
  image->set_picture(std::make_shared<Sprite>("pictures/wide.png", 800, 100));
  const DrawItem& wide = draw();
  expect_near(wide.corners[0], {-100, -25});
  expect_near(wide.corners[2], {300, 25});
  EXPECT_EQ(wide.sprite->texture(), "pictures/wide.png");
}

TEST_F(ImageTest, ADisabledImageIsNotDrawn) {
  build_draw_list(*h.scene, list);
  EXPECT_EQ(list.items().size(), 1u);
  image->set_enabled(false);
  build_draw_list(*h.scene, list);
  EXPECT_TRUE(list.items().empty());
  image->emit(list, DrawState{});  // not even when asked directly
  EXPECT_TRUE(list.items().empty());
}

}  // namespace
}  // namespace engine
