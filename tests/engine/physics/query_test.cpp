// The collider under a point: the top-most by draw order among enabled colliders of active objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/graphic.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A graphic that draws nothing: it only gives its object a sorting order.
class Layer : public Graphic {
 public:
  explicit Layer(int order) { set_sorting_order(order); }
  void emit(DrawList&, const DrawState&) const override {}
};

BoxCollider& box_on(SceneObject& o, Vec2 size) {
  auto& b = o.add_component<BoxCollider>();
  b.set_size(size);
  return b;
}

class ColliderUnderPoint : public ::testing::Test {
 protected:
  // Back (10 x 10) holds Panel (4 x 4) holding Button (1 x 1); Popup (2 x 2 at (1, 0)) comes later.
  ColliderUnderPoint()
      : s(e.scenes().create_scene("t")),
        back(s.create_object("Back")),
        panel(s.create_object("Panel", &back)),
        button(s.create_object("Button", &panel)),
        popup(s.create_object("Popup")),
        back_box(box_on(back, {10, 10})),
        panel_box(box_on(panel, {4, 4})),
        button_box(box_on(button, {1, 1})),
        popup_box(box_on(popup, {2, 2})) {
    popup.set_local_position({1, 0});
  }

  Engine e;
  Scene& s;
  SceneObject& back;
  SceneObject& panel;
  SceneObject& button;
  SceneObject& popup;
  BoxCollider& back_box;
  BoxCollider& panel_box;
  BoxCollider& button_box;
  BoxCollider& popup_box;
};

TEST_F(ColliderUnderPoint, ChildrenAndLaterSiblingsAreOnTop) {
  EXPECT_EQ(collider_under_point(s, {4, 4}), &back_box);
  EXPECT_EQ(collider_under_point(s, {-1.5f, 1.5f}), &panel_box);
  EXPECT_EQ(collider_under_point(s, {-0.2f, 0}), &button_box);
  EXPECT_EQ(collider_under_point(s, {0.2f, 0}), &popup_box);
  EXPECT_EQ(collider_under_point(s, {20, 0}), nullptr);
  EXPECT_THAT(colliders_at_point(s, {0.2f, 0}), ElementsAre(&popup_box, &button_box, &panel_box, &back_box));
  EXPECT_THAT(colliders_at_point(s, {20, 0}), IsEmpty());
}

TEST_F(ColliderUnderPoint, SiblingOrderChangesTheTopMost) {
  popup.set_sibling_index(0);
  EXPECT_EQ(collider_under_point(s, {0.2f, 0}), &button_box);
  EXPECT_THAT(colliders_at_point(s, {0.2f, 0}), ElementsAre(&button_box, &panel_box, &back_box, &popup_box));
}

TEST_F(ColliderUnderPoint, SkipsInactiveObjectsDisabledAndDestroyedColliders) {
  popup.set_active(false);
  EXPECT_EQ(collider_under_point(s, {0.2f, 0}), &button_box);
  button_box.set_enabled(false);
  EXPECT_EQ(collider_under_point(s, {0.2f, 0}), &panel_box);
  // A destroyed collider is gone at once, before it is freed at step 8.
  s.destroy(panel_box);
  EXPECT_EQ(collider_under_point(s, {0.2f, 0}), &back_box);
  // Deactivating an ancestor hides the whole subtree.
  button_box.set_enabled(true);
  panel.set_active(false);
  EXPECT_THAT(colliders_at_point(s, {0.2f, 0}), ElementsAre(&back_box));
  e.step();
  EXPECT_THAT(colliders_at_point(s, {0.2f, 0}), ElementsAre(&back_box));
}

TEST_F(ColliderUnderPoint, ZeroSizeBoxOnTopLetsThePointThrough) {
  popup_box.set_size({0, 0});
  EXPECT_EQ(collider_under_point(s, {0.2f, 0}), &button_box);
  EXPECT_THAT(colliders_at_point(s, {1, 0}), ElementsAre(&panel_box, &back_box));
}

TEST_F(ColliderUnderPoint, LaterAttachedColliderOnOneObjectIsOnTop) {
  auto& ring = popup.add_component<CircleCollider>();
  ring.set_radius(1);
  EXPECT_EQ(collider_under_point(s, {1, 0}), &ring);
  EXPECT_THAT(colliders_at_point(s, {1.2f, 0}), ElementsAre(&ring, &popup_box, &panel_box, &back_box));
  // Only the box reaches the corner.
  EXPECT_EQ(collider_under_point(s, {1.9f, 0.9f}), &popup_box);
}

TEST_F(ColliderUnderPoint, SortingOrderAndDepthComeBeforeHierarchyOrder) {
  back.add_component<Layer>(1);
  EXPECT_EQ(collider_under_point(s, {0.2f, 0}), &back_box);
  EXPECT_THAT(colliders_at_point(s, {0.2f, 0}), ElementsAre(&back_box, &popup_box, &button_box, &panel_box));
  popup.add_component<Layer>(-1);
  EXPECT_THAT(colliders_at_point(s, {0.2f, 0}), ElementsAre(&back_box, &button_box, &panel_box, &popup_box));
  // A larger z is farther away and draws first.
  button.set_local_z(5);
  EXPECT_THAT(colliders_at_point(s, {0.2f, 0}), ElementsAre(&back_box, &panel_box, &button_box, &popup_box));
}

TEST(ColliderUnderPointShapes, PolygonRegionsOfAMap) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  // Two regions sharing the border x = 0, the right one a triangle with a bite out of it.
  SceneObject& west = s.create_object("West");
  auto& west_poly = west.add_component<PolygonCollider>();
  west_poly.set_points({{-5, -5}, {0, -5}, {0, 5}, {-5, 5}});
  SceneObject& east = s.create_object("East");
  auto& east_poly = east.add_component<PolygonCollider>();
  east_poly.set_points({{0, -5}, {5, -5}, {2, 0}, {5, 5}, {0, 5}});
  EXPECT_EQ(collider_under_point(s, {-1, 0}), &west_poly);
  EXPECT_EQ(collider_under_point(s, {1, 0}), &east_poly);
  EXPECT_EQ(collider_under_point(s, {4, 0}), nullptr);
  EXPECT_EQ(collider_under_point(s, {4, 4.5f}), &east_poly);
}

}  // namespace
}  // namespace engine
