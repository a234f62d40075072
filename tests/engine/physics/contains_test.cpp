// Point tests of each shape under translation, rotation, scale, mirroring and offset, and the
// world bounds of placed shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/polygon_collider.h"
#include "physics_test_support.h"

namespace engine {
namespace {

using test::Placement;

// The two L shapes have the same outline and differ only in the order of their points, so the
// answers must not depend on the winding.
enum class Shape { Box4x2, Circle1, LShapeCcw, LShapeCw };

// An L: a 4 x 1 foot along x and a 1 x 3 post along y, with the notch at (1..4, 1..3) left open.
std::vector<Vec2> l_shape(bool clockwise) {
  // Counter-clockwise with y pointing up: the shoelace sum is 12, positive, for an area of 6.
  // Reversing the list keeps the outline and flips the sign.
  std::vector<Vec2> p{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
  if (clockwise) std::reverse(p.begin(), p.end());
  return p;
}

Collider& make_shape(SceneObject& o, Shape shape) {
  if (shape == Shape::Box4x2) {
    auto& b = o.add_component<BoxCollider>();
    b.set_size({4, 2});
    return b;
  }
  if (shape == Shape::Circle1) {
    auto& c = o.add_component<CircleCollider>();
    c.set_radius(1);
    return c;
  }
  // Both L shapes end up here; only the order of the points differs.
  auto& p = o.add_component<PolygonCollider>();
  p.set_points(l_shape(shape == Shape::LShapeCw));
  return p;
}

// The placement is written as position, rotation in degrees, scale and collider offset, and
// trailing parts left out keep their defaults: {{}, 90} only turns the shape.
struct ContainsCase {
  const char* name;
  Shape shape;
  Placement at;
  std::vector<std::pair<Vec2, bool>> points;  // world point, inside
};

void PrintTo(const ContainsCase& c, std::ostream* os) { *os << c.name; }

class Contains : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(Contains, PointsInsideAndOutside) {
  const ContainsCase& tc = GetParam();
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& o = s.create_object("O");
  Collider& c = make_shape(o, tc.shape);
  test::place(o, c, tc.at);
  // The point is added to the message because the case name alone would not tell which of its
  // points failed.
  for (const auto& [p, inside] : tc.points) EXPECT_EQ(c.contains(p), inside) << "at (" << p.x << ", " << p.y << ")";
}

// Points sit clear of the edges, so rounding in the transforms cannot flip them.
const ContainsCase kBoxCases[] = {
    {"box_plain", Shape::Box4x2, {}, {{{1.9f, 0.9f}, true}, {{-1.9f, -0.9f}, true}, {{2.1f, 0}, false}, {{0, 1.1f}, false}}},
    {"box_translated", Shape::Box4x2, {{10, 5}}, {{{11.9f, 5.9f}, true}, {{8.1f, 4.1f}, true}, {{0, 0}, false}}},
    {"box_rotated_90", Shape::Box4x2, {{}, 90}, {{{0, 1.9f}, true}, {{0.9f, -1.9f}, true}, {{1.9f, 0}, false}}},
    // Along the turned long axis it reaches 2; the unturned corner lies outside.
    {"box_rotated_30", Shape::Box4x2, {{}, 30}, {{{1.645f, 0.95f}, true}, {{1.9f, 0.9f}, false}}},
    {"box_scaled", Shape::Box4x2, {{}, 0, {2, 0.5f}}, {{{3.9f, 0.45f}, true}, {{0, 0.6f}, false}, {{4.1f, 0}, false}}},
    // Mirrored in x, the offset lands on the left.
    {"box_mirrored_offset", Shape::Box4x2, {{}, 0, {-1, 1}, {3, 0}}, {{{-3, 0}, true}, {{-4.9f, 0.9f}, true}, {{3, 0}, false}}},
    {"box_mirrored_y", Shape::Box4x2, {{}, 0, {1, -1}, {0, 2}}, {{{0, -2}, true}, {{0, 2}, false}}},
    {"box_offset", Shape::Box4x2, {{}, 0, {1, 1}, {1, 1}}, {{{2.9f, 1.9f}, true}, {{-1.1f, 0}, false}}},
    // The offset turns with the object.
    {"box_offset_rotated", Shape::Box4x2, {{}, 90, {1, 1}, {2, 0}}, {{{0, 2}, true}, {{0, 3.9f}, true}, {{2, 0}, false}}},
};

// In circle_plain, (0.7, 0.7) lies 0.99 from the centre and (0.75, 0.7) lies 1.03, just beyond the
// radius. In circle_mirrored_offset, the scale of -2 moves the offset centre to x = -2 and makes
// the radius 2, so the circle spans x from -4 to 0: -3.9 and -0.1 are inside, 0.5 and 2 are not.
const ContainsCase kCircleCases[] = {
    {"circle_plain", Shape::Circle1, {}, {{{0.7f, 0.7f}, true}, {{0.75f, 0.7f}, false}, {{0, -0.99f}, true}}},
    {"circle_translated", Shape::Circle1, {{10, 5}}, {{{10.9f, 5}, true}, {{0, 0}, false}}},
    // The largest scale component sets the radius: still a circle, never an ellipse.
    {"circle_uneven_scale", Shape::Circle1, {{}, 0, {3, 0.5f}}, {{{0, 2.9f}, true}, {{2.9f, 0}, true}, {{3.1f, 0}, false}}},
    {"circle_mirrored_offset", Shape::Circle1, {{}, 0, {-2, 1}, {1, 0}}, {{{-3.9f, 0}, true}, {{-0.1f, 0}, true}, {{0.5f, 0}, false}, {{2, 0}, false}}},
    {"circle_offset_rotated", Shape::Circle1, {{}, 90, {1, 1}, {2, 0}}, {{{0, 2.9f}, true}, {{2, 0}, false}}},
};

// Turning by 90 degrees takes (x, y) to (-y, x): the post point (0.5, 2.5) lands on (-2.5, 0.5),
// and the notch point (2.5, 2) on (-2, 2.5), which must stay outside. In l_offset, subtracting (1,
// 1) from (3.5, 2.5) gives (2.5, 1.5), again in the notch. Mirroring reverses the winding, so the
// clockwise list of l_mirrored is counter-clockwise once placed.
const ContainsCase kPolygonCases[] = {
    {"l_plain", Shape::LShapeCcw, {}, {{{0.5f, 2.5f}, true}, {{3.5f, 0.5f}, true}, {{2.5f, 2}, false}, {{5, 0.5f}, false}, {{-0.5f, 2}, false}}},
    {"l_clockwise", Shape::LShapeCw, {}, {{{0.5f, 2.5f}, true}, {{3.5f, 0.5f}, true}, {{2.5f, 2}, false}, {{0.5f, 3.5f}, false}}},
    {"l_translated", Shape::LShapeCcw, {{10, 0}}, {{{10.5f, 2.5f}, true}, {{0.5f, 2.5f}, false}}},
    {"l_rotated_90", Shape::LShapeCcw, {{}, 90}, {{{-2.5f, 0.5f}, true}, {{-0.5f, 3.5f}, true}, {{-2, 2.5f}, false}}},
    {"l_scaled", Shape::LShapeCcw, {{}, 0, {2, 2}}, {{{1, 5}, true}, {{7, 1}, true}, {{5, 4}, false}}},
    {"l_mirrored", Shape::LShapeCw, {{}, 0, {-1, 1}}, {{{-0.5f, 2.5f}, true}, {{-3.5f, 0.5f}, true}, {{0.5f, 2.5f}, false}}},
    {"l_offset", Shape::LShapeCcw, {{}, 0, {1, 1}, {1, 1}}, {{{1.5f, 3.5f}, true}, {{0.5f, 0.5f}, false}, {{3.5f, 2.5f}, false}}},
};

// The prefixes Box, Circle and Polygon keep the three tables apart in the test names; within a
// table each name must be unique.
INSTANTIATE_TEST_SUITE_P(Box, Contains, ::testing::ValuesIn(kBoxCases),
                         [](const auto& p) { return std::string(p.param.name); });
INSTANTIATE_TEST_SUITE_P(Circle, Contains, ::testing::ValuesIn(kCircleCases),
                         [](const auto& p) { return std::string(p.param.name); });
INSTANTIATE_TEST_SUITE_P(Polygon, Contains, ::testing::ValuesIn(kPolygonCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A 1 x 1 box turned 45 degrees under a parent stretched 2 x 1 becomes a rhombus, not a rectangle.
TEST(ContainsUnderParent, RotatedChildOfUnevenScaleIsSheared) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& parent = s.create_object("P");
  parent.set_local_scale({2, 1});
  SceneObject& child = s.create_object("C", &parent);
  // The child turns first and the parent stretches the result: corner (0.5, -0.5) goes to (0.7071,
  // 0) and then to (1.4142, 0), while (0.5, 0.5) goes to (0, 0.7071). The rhombus is therefore the
  // set where |x| / 1.4142 + |y| / 0.7071 is at most 1.
  child.set_rotation(45);
  auto& box = child.add_component<BoxCollider>();
  auto& poly = child.add_component<PolygonCollider>();
  poly.set_points({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
  // The polygon has the box's four corners, so both must give the same answers. For (0.6, 0.6) the
  // sum is 0.42 + 0.85 = 1.27, outside the rhombus although well within its bounds.
  for (Collider* c : std::vector<Collider*>{&box, &poly}) {
    EXPECT_TRUE(c->contains({1.3f, 0}));
    EXPECT_TRUE(c->contains({0, 0.65f}));
    EXPECT_FALSE(c->contains({0.6f, 0.6f}));
    const Rect b = c->world_bounds();
    EXPECT_NEAR(b.x, -1.4142f, 1e-4f);
    EXPECT_NEAR(b.w, 2.8284f, 1e-4f);
    EXPECT_NEAR(b.y, -0.7071f, 1e-4f);
    EXPECT_NEAR(b.h, 1.4142f, 1e-4f);
  }
}

TEST(ContainsUnderParent, CircleRadiusUsesLossyScale) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& parent = s.create_object("P");
  parent.set_local_scale({0.5f, -0.5f});
  parent.set_local_position({10, 0});
  SceneObject& child = s.create_object("C", &parent);
  child.set_local_scale({4, 1});
  auto& c = child.add_component<CircleCollider>();
  c.set_radius(1);
  // The scales multiply to (0.5 * 4, -0.5 * 1) = (2, -0.5). The larger magnitude, 2, times the
  // radius of 1 gives 2, and the parent's position puts the centre at (10, 0).
  EXPECT_FLOAT_EQ(c.world_radius(), 2);
  EXPECT_TRUE(c.contains({10, 1.9f}));
  EXPECT_FALSE(c.contains({10, 2.1f}));
}

TEST(WorldBounds, FollowThePlacedShape) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& a = s.create_object("A");
  a.set_local_position({5, 5});
  a.set_rotation(45);
  auto& box = a.add_component<BoxCollider>();
  box.set_size({2, 2});
  const Rect rb = box.world_bounds();
  // Half the diagonal of a 2 x 2 box is 1.4142, which is how far the turned box reaches from its
  // centre at 5.
  EXPECT_NEAR(rb.x, 5 - 1.4142f, 1e-4f);
  EXPECT_NEAR(rb.w, 2.8284f, 1e-4f);

  SceneObject& b = s.create_object("B");
  b.set_local_scale({-2, 1});
  auto& circle = b.add_component<CircleCollider>();
  circle.set_offset({1, 1});
  // The offset (1, 1) becomes (-2, 1) under the scale. A world radius of 1 around it gives x = -3
  // and y = 0, with a width and height of 2.
  EXPECT_EQ(circle.world_bounds(), (Rect{-3, 0, 2, 2}));

  SceneObject& c = s.create_object("C");
  c.set_local_scale({-1, 1});
  auto& poly = c.add_component<PolygonCollider>();
  poly.set_points(l_shape(false));
  // Mirroring takes the x range 0..4 to -4..0; the rectangle still starts at its smallest x and
  // has a positive width.
  EXPECT_EQ(poly.world_bounds(), (Rect{-4, 0, 4, 3}));
}

TEST(PolygonCollider, SetPointsRenewsTheCachedBounds) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  auto& poly = s.create_object("O").add_component<PolygonCollider>();
  poly.set_points({{0, 0}, {1, 0}, {0, 1}});
  // Asked before the points change, so that bounds cached for the first triangle would be in place
  // and, if kept, would wrongly reject this same point afterwards.
  EXPECT_FALSE(poly.contains({5.2f, 5.2f}));
  poly.set_points({{5, 5}, {6, 5}, {5, 6}});
  EXPECT_TRUE(poly.contains({5.2f, 5.2f}));
  // Inside the first triangle, so it would still be found if the old points lingered.
  EXPECT_FALSE(poly.contains({0.2f, 0.2f}));
}

}  // namespace
}  // namespace engine
