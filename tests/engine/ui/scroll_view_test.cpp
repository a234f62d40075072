// The scroll view: clamping, normalized position, dragging, clipping.
#include <gtest/gtest.h>

#include "engine/render/rect_mask.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "ui_test_support.h"

namespace engine {
namespace {

using test::UiHarness;

// A 400 x 300 viewport at the world's centre (top edge at y = 150) holding a content whose pivot is
// its top edge, so the content's local y is where its top edge is.
class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    viewport.add_component<Image>();
    content.set_pivot({0.5f, 1});
    content.set_local_position({0, 150});
    content.add_component<Image>();
    view.set_content(&content);
  }
  Vec2 content_at() const { return content.local_position(); }

  UiHarness h;
  SceneObject& viewport = h.rect_object("Viewport", {}, {400, 300});
  SceneObject& content = h.rect_object("Content", {}, {400, 1000}, &viewport);
  ScrollView& view = viewport.add_component<ScrollView>();
};

TEST_F(ScrollViewTest, TallerContentStaysBetweenItsTopAndBottomLimits) {
  h.step();
  EXPECT_FLOAT_EQ(content_at().y, 150);  // the top at the viewport's top: the default position
  content.set_local_position({0, 100});  // top below the viewport's top
  h.step();
  EXPECT_FLOAT_EQ(content_at().y, 150);
  content.set_local_position({0, 1000});  // bottom above the viewport's bottom
  h.step();
  EXPECT_FLOAT_EQ(content_at().y, 850);  // bottom edge at y = -150
  content.set_local_position({0, 500});  // anywhere in between stays
  h.step();
  EXPECT_FLOAT_EQ(content_at().y, 500);
}

TEST_F(ScrollViewTest, ShorterContentSticksToTheTop) {
  content.set_rect_size({400, 100});
  content.set_local_position({0, -20});
  h.step();
  EXPECT_FLOAT_EQ(content_at().y, 150);
  EXPECT_FLOAT_EQ(view.vertical_normalized_position(), 1);
  view.set_vertical_normalized_position(0);  // nothing to scroll
  EXPECT_FLOAT_EQ(content_at().y, 150);
}

TEST_F(ScrollViewTest, FarAwayContentIsBroughtBackAtTheNextUpdate) {
  h.step();
  content.set_local_position({5000, -2000});
  h.step();
  EXPECT_FLOAT_EQ(content_at().x, 0);
  EXPECT_FLOAT_EQ(content_at().y, 150);
  // Narrower content on the axis that does not scroll stays where it is placed inside the viewport.
  content.set_rect_size({200, 1000});
  content.set_local_position({-50, 400});
  h.step();
  EXPECT_FLOAT_EQ(content_at().x, -50);
  content.set_local_position({-5000, 400});
  h.step();
  EXPECT_FLOAT_EQ(content_at().x, -100);  // its left edge at the viewport's left
}

TEST_F(ScrollViewTest, NormalizedPositionRoundTrips) {
  h.step();
  EXPECT_FLOAT_EQ(view.vertical_normalized_position(), 1);
  view.set_vertical_normalized_position(0);
  EXPECT_FLOAT_EQ(content_at().y, 850);
  EXPECT_FLOAT_EQ(view.vertical_normalized_position(), 0);
  view.set_vertical_normalized_position(0.5f);
  EXPECT_FLOAT_EQ(content_at().y, 500);
  EXPECT_FLOAT_EQ(view.vertical_normalized_position(), 0.5f);
  view.set_vertical_normalized_position(2);  // clamped
  EXPECT_FLOAT_EQ(content_at().y, 150);
  view.set_vertical_normalized_position(-1);
  EXPECT_FLOAT_EQ(view.vertical_normalized_position(), 0);
  // Moving the content by hand shows in the position.
  content.set_local_position({0, 325});
  EXPECT_FLOAT_EQ(view.vertical_normalized_position(), 0.75f);
}

TEST(ScrollViewStart, AppliesTheStoredPositionAndAddsAMask) {
  UiHarness h;
  SceneObject& viewport = h.rect_object("Viewport", {}, {400, 300});
  SceneObject& content = h.rect_object("Content", {}, {400, 1000}, &viewport);
  content.set_pivot({0.5f, 1});
  auto& view = viewport.add_component<ScrollView>();
  view.set_content(&content);
  view.set_vertical_normalized_position(0.25f);  // before start, as a scene file would set it
  EXPECT_EQ(viewport.get_component<RectMask>(), nullptr);
  h.step();
  EXPECT_NE(viewport.get_component<RectMask>(), nullptr);
  EXPECT_FLOAT_EQ(view.vertical_normalized_position(), 0.25f);
  EXPECT_FLOAT_EQ(content.local_position().y, 675);
}

TEST_F(ScrollViewTest, DraggingInsideTheViewportScrollsVertically) {
  h.step();
  h.press({0, 0});
  h.step();
  h.move({30, 100});  // sideways movement is ignored: only vertical scrolling is on
  h.step();
  EXPECT_FLOAT_EQ(content_at().x, 0);
  EXPECT_FLOAT_EQ(content_at().y, 250);
  h.move({30, 900});  // as far as the bounds allow
  h.step();
  EXPECT_FLOAT_EQ(content_at().y, 850);
  h.release({30, 900});
  h.step();
  h.move({0, 0});  // released: no longer dragging
  h.step();
  EXPECT_FLOAT_EQ(content_at().y, 850);
  EXPECT_FALSE(view.dragging());
  // A press outside the viewport does not drag.
  h.press({0, 400});
  h.step();
  h.move({0, 200});
  h.step();
  EXPECT_FLOAT_EQ(content_at().y, 850);
}

TEST_F(ScrollViewTest, ADragIsNoClickAndClippedItemsCannotBeTapped) {
  int clicks = 0;
  SceneObject& item = h.rect_object("Item", {0, -50}, {200, 100}, &content);  // world y = 100
  item.add_component<Image>();
  item.add_component<Button>().add_listener([&] { ++clicks; });
  SceneObject& low = h.rect_object("Low", {0, -800}, {200, 100}, &content);  // below the viewport
  low.add_component<Image>();
  low.add_component<Button>().add_listener([&] { ++clicks; });
  h.step();
  h.tap({0, 100});
  EXPECT_EQ(clicks, 1);
  h.tap({0, -650});  // where the low item is, but clipped away by the viewport's mask
  EXPECT_EQ(clicks, 1);
  // Pressing on the item and dragging past the threshold scrolls and cancels the click.
  h.press({0, 100});
  h.step();
  h.move({0, 100 + ScrollView::kDragThreshold + 1});
  h.step();
  h.move({0, 100});
  h.step();
  h.release({0, 100});
  h.step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(content_at().y, 150);
  // A small wobble under the threshold is still a tap.
  h.press({0, 100});
  h.step();
  h.move({0, 105});
  h.step();
  h.release({0, 105});
  h.step();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine
