// Overlap tests between every pair of shape kinds, placed on objects, and colliders of size zero.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

// Describes a collider as plain data, so the case tables can be written before an Engine exists;
// build() turns it into a live component. Which shape field is read depends on kind: size for Box,
// radius for Circle, points for Polygon. The placement at applies to all three.
struct Spec {
  enum Kind { Box, Circle, Polygon } kind = Box;
  Vec2 size{1, 1};
  float radius = 0.5f;
  std::vector<Vec2> points;
  Placement at;
};

// These helpers fill Spec by position (kind, size, radius, points, at), so reordering its fields
// would break them.
Spec box(Vec2 size, Placement at = {}) { return {Spec::Box, size, 0, {}, at}; }
Spec circle(float radius, Placement at = {}) { return {Spec::Circle, {}, radius, {}, at}; }
Spec polygon(std::vector<Vec2> points, Placement at = {}) { return {Spec::Polygon, {}, 0, std::move(points), at}; }

// The L of contains_test: a 4 x 1 foot and a 1 x 3 post, the notch (1..4, 1..3) open.
const std::vector<Vec2> kL{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};

// Creates a new object in s for each call and returns its collider by reference, so the scene must
// outlive the result. A new Kind needs its own case here, otherwise c is still null when it is
// dereferenced below.
Collider& build(Scene& s, const Spec& spec, const char* name) {
  SceneObject& o = s.create_object(name);
  Collider* c = nullptr;
  switch (spec.kind) {
    case Spec::Box: c = &o.add_component<BoxCollider>(); static_cast<BoxCollider*>(c)->set_size(spec.size); break;
    case Spec::Circle: c = &o.add_component<CircleCollider>(); static_cast<CircleCollider*>(c)->set_radius(spec.radius); break;
    case Spec::Polygon: c = &o.add_component<PolygonCollider>(); static_cast<PolygonCollider*>(c)->set_points(spec.points); break;
  }
  // Runs once the component exists, because a placement also sets the collider's own offset.
  test::place(o, *c, spec.at);
  return *c;
}

// Needs listing in one order only, since the test swaps a and b itself.
struct OverlapCase {
  const char* name;
  Spec a;
  Spec b;
  bool overlap;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OverlapCase. Without it, a failure would print the raw bytes of the struct.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class Overlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(Overlap, BothOrdersAgree) {
  const OverlapCase& tc = GetParam();
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  Collider& a = build(s, tc.a, "A");
  Collider& b = build(s, tc.b, "B");
  // Contact counts as overlap: the L and its mirror image share only the edge on x = 0 and are
  // expected to hit, while moving the mirror by -0.1 parts them.
  EXPECT_EQ(a.overlaps(b), tc.overlap);
  EXPECT_EQ(b.overlaps(a), tc.overlap);
}

// Many "false" cases have bounds that meet, so a test of bounds alone fails them.
const OverlapCase kCases[] = {
    {"circle_circle_apart", circle(1), circle(1, {{2.1f, 0}}), false},
    {"circle_circle_hit", circle(1), circle(1, {{1.9f, 0}}), true},
    // The radius grows by the largest scale component (2), not by x (0.5).
    {"circle_circle_scaled", circle(1), circle(1, {{2.9f, 0}, 0, {0.5f, 2}}), true},
    {"circle_circle_nested", circle(5), circle(0.1f, {{1, 1}}), true},

    {"circle_box_side", box({2, 2}), circle(1, {{1.9f, 0}}), true},
    {"circle_box_past_corner", box({2, 2}), circle(1, {{1.8f, 1.8f}}), false},
    {"circle_box_corner", box({2, 2}), circle(1, {{1.6f, 1.6f}}), true},
    {"circle_inside_box", box({2, 2}), circle(0.1f, {{0.2f, 0.2f}}), true},
    {"box_inside_circle", box({2, 2}), circle(10), true},
    {"circle_rotated_box_gap", box({2, 2}, {{}, 45}), circle(0.5f, {{1.2f, 1.2f}}), false},
    {"circle_rotated_box_tip", box({2, 2}, {{}, 45}), circle(0.5f, {{1.5f, 0}}), true},

    {"box_box_apart", box({2, 2}), box({2, 2}, {{2.1f, 0}}), false},
    {"box_box_side", box({2, 2}), box({2, 2}, {{1.9f, 0.5f}}), true},
    {"box_box_diamonds_apart", box({2, 2}, {{}, 45}), box({2, 2}, {{1.5f, 1.5f}, 45}), false},
    {"box_box_diamonds_hit", box({2, 2}, {{}, 45}), box({2, 2}, {{1.4f, 1.4f}, 45}), true},
    {"box_box_nested", box({10, 10}), box({1, 1}, {{2, 2}, 30}), true},
    {"box_box_mirrored_offset", box({2, 2}, {{}, 0, {-1, 1}, {5, 0}}), box({2, 2}, {{-5.5f, 0}}), true},

    {"polygon_circle_notch", polygon(kL), circle(0.4f, {{2.5f, 2.2f}}), false},
    {"polygon_circle_edge", polygon(kL), circle(0.4f, {{2.5f, 1.3f}}), true},
    {"circle_inside_polygon", polygon(kL), circle(0.1f, {{0.5f, 2}}), true},
    {"polygon_inside_circle", polygon(kL), circle(10, {{1, 1}}), true},

    {"polygon_box_notch", polygon(kL), box({1, 1}, {{2.5f, 2.2f}}), false},
    {"polygon_box_edge", polygon(kL), box({1, 1}, {{2.5f, 1.3f}}), true},
    {"box_inside_polygon", polygon(kL), box({0.2f, 0.2f}, {{0.5f, 2}}), true},
    {"polygon_inside_box", polygon(kL), box({20, 20}), true},
    {"polygon_rotated_box_notch", polygon(kL), box({1, 1}, {{2.5f, 2}, 45}), false},
    {"polygon_rotated_box_tip", polygon(kL), box({1, 1}, {{2.5f, 1.6f}, 45}), true},

    {"polygon_polygon_notch", polygon(kL), polygon(kL, {{1.5f, 1.5f}}), false},
    {"polygon_polygon_cross", polygon(kL), polygon(kL, {{0.5f, 0.5f}}), true},
    {"polygon_inside_polygon", polygon(kL), polygon({{2, 0.2f}, {3, 0.2f}, {2.5f, 0.8f}}), true},
    {"polygon_polygon_touching", polygon(kL), polygon(kL, {{}, 0, {-1, 1}}), true},
    {"polygon_polygon_mirrored_apart", polygon(kL), polygon(kL, {{-0.1f, 0}, 0, {-1, 1}}), false},
};

// The case name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, Overlap, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct ZeroCase {
  const char* name;
  Spec spec;
};

void PrintTo(const ZeroCase& c, std::ostream* os) { *os << c.name; }

class ZeroSize : public ::testing::TestWithParam<ZeroCase> {};

// All three partners cover the origin, where the zero collider sits, so a false result cannot come
// from distance.
TEST_P(ZeroSize, ContainsNothingAndOverlapsNothing) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  Collider& zero = build(s, GetParam().spec, "Zero");
  Collider& big_box = build(s, box({100, 100}), "BigBox");
  Collider& big_circle = build(s, circle(100), "BigCircle");
  Collider& big_polygon = build(s, polygon({{-50, -50}, {50, -50}, {0, 50}}), "BigPolygon");
  EXPECT_TRUE(zero.world_shape().empty());
  // 0.25 is exact in binary, so the 9 x 9 grid lands precisely on 0 and on both ends. It therefore
  // probes points lying on the collapsed shapes, such as (0, 0) or the diagonal of
  // polygon_collinear.
  for (float x = -1; x <= 1; x += 0.25f)
    for (float y = -1; y <= 1; y += 0.25f) EXPECT_FALSE(zero.contains({x, y})) << x << ", " << y;
  for (Collider* other : {&big_box, &big_circle, &big_polygon}) {
    EXPECT_FALSE(zero.overlaps(*other)) << other->object().name();
    EXPECT_FALSE(other->overlaps(zero)) << other->object().name();
  }
}

// The last four shapes have area of their own and lose it through the object's scale. One zero
// axis flattens a box or polygon, but the circle needs both, because its radius follows the larger
// scale component.
const ZeroCase kZeroCases[] = {
    {"box_0x0", box({0, 0})},
    {"box_0_wide", box({0, 3})},
    {"box_0_tall", box({3, 0})},
    {"box_negative", box({-1, 1})},
    {"circle_radius_0", circle(0)},
    {"polygon_no_points", polygon({})},
    {"polygon_two_points", polygon({{0, 0}, {1, 1}})},
    {"polygon_collinear", polygon({{-1, -1}, {0, 0}, {1, 1}})},
    {"box_object_scaled_0", box({1, 1}, {{}, 0, {0, 0}})},
    {"box_object_flat", box({1, 1}, {{}, 0, {0, 1}})},
    {"polygon_object_flat", polygon(kL, {{}, 0, {1, 0}})},
    {"circle_object_scaled_0", circle(1, {{}, 0, {0, 0}})},
};

INSTANTIATE_TEST_SUITE_P(Shapes, ZeroSize, ::testing::ValuesIn(kZeroCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine
