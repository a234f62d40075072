// The triangles of wide lines: counts with caps and corners, width and colour along the length,
// joints and caps in the right places, and degenerate input.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/line_mesh.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::expect_near;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 0};

void expect_well_formed(const LineMesh& m) {
  ASSERT_EQ(m.colors.size(), m.vertices.size());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (Vec2 v : m.vertices) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
  for (const Color& c : m.colors) ASSERT_TRUE(std::isfinite(c.r) && std::isfinite(c.a));
  for (int i : m.indices) ASSERT_TRUE(i >= 0 && i < static_cast<int>(m.vertices.size()));
}

struct CountCase {
  const char* name;
  std::vector<Vec2> points;
  int caps, corners;
  bool loop;
  std::size_t vertices, triangles;
};

const std::vector<Vec2> kTwo{{0, 0}, {100, 0}};
const std::vector<Vec2> kZigzag{{0, 0}, {100, 0}, {100, 100}, {200, 50}};
const std::vector<Vec2> kSquare{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
const std::vector<Vec2> kClockwiseSquare{{0, 0}, {0, 100}, {100, 100}, {100, 0}};

const CountCase kCounts[] = {
    {"segment, butt ends", kTwo, 0, 0, false, 4, 2},
    {"segment, round caps", kTwo, 3, 0, false, 4 + 2 * 3, 2 + 2 * 3},
    {"corner vertices need a joint", kTwo, 0, 5, false, 4, 2},
    {"zigzag, miter joints", kZigzag, 0, 0, false, 8, 6},
    {"zigzag, round joints", kZigzag, 0, 2, false, 4 + 2 * 5, 6 + 2 * 3},
    {"zigzag, caps and joints", kZigzag, 1, 1, false, 4 + 2 * 4 + 2, 6 + 2 * 2 + 2},
    {"loop, miter joints", kSquare, 0, 0, true, 2 * 5, 2 * 4},
    {"loop, round joints; caps ignored", kSquare, 4, 3, true, 2 + 4 * 6, 2 * 4 + 4 * 4},
    {"clockwise loop, round joints", kClockwiseSquare, 0, 2, true, 2 + 4 * 5, 2 * 4 + 4 * 3},
    {"loop of two points is an open line", kTwo, 0, 0, true, 4, 2},
    {"a closing point equal to the first is dropped", {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, 0, 0, true, 2 * 4, 2 * 3},
    {"cap vertices are limited", kTwo, 1000, 0, false, 4 + 2 * kMaxRoundVertices, 2 + 2 * kMaxRoundVertices},
    {"negative counts are zero", kZigzag, -3, -1, false, 8, 6},
    {"repeated points count once", {{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 100}}, 2, 2, false,
     4 + 5 + 4, 4 + 3 + 4},
};

TEST(LineMesh, VertexAndTriangleCounts) {
  for (const auto& c : kCounts) {
    SCOPED_TRACE(c.name);
    const LineMesh m = build_line_mesh(c.points, 4, 4, kRed, kRed, c.caps, c.corners, c.loop);
    expect_well_formed(m);
    EXPECT_EQ(m.vertices.size(), c.vertices);
    EXPECT_EQ(m.indices.size(), 3 * c.triangles);
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      const Vec2 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]], d = m.vertices[m.indices[i + 2]];
      EXPECT_GT((b - a).cross(d - a), 0) << "triangle " << i / 3 << " is not counter-clockwise";
    }
  }
}

TEST(LineMesh, DegenerateInputGivesAnEmptyMeshOrDropsTheBadPoints) {
  for (const std::vector<Vec2>& pts : {std::vector<Vec2>{}, std::vector<Vec2>{{5, 5}},
                                       std::vector<Vec2>{{5, 5}, {5, 5}, {5, 5}},
                                       std::vector<Vec2>{{5, 5}, {NAN, 0}, {INFINITY, 1}}}) {
    const LineMesh m = build_line_mesh(pts, 2, 2, kRed, kRed, 4, 4, false);
    EXPECT_TRUE(m.vertices.empty());
    EXPECT_TRUE(m.indices.empty());
  }
  const LineMesh m = build_line_mesh({{0, 0}, {NAN, 3}, {10, 0}}, 2, 2, kRed, kRed, 0, 0, false);
  expect_well_formed(m);
  EXPECT_EQ(m.vertices.size(), 4u);
  // Negative and NaN widths draw nothing wide, but stay finite.
  const LineMesh thin = build_line_mesh(kZigzag, -5, NAN, kRed, kRed, 2, 2, false);
  expect_well_formed(thin);
  for (Vec2 v : thin.vertices) {
    float nearest = 1e9f;
    for (Vec2 p : kZigzag) nearest = std::min(nearest, distance(v, p));
    EXPECT_LT(nearest, 1e-4f);
  }
}

TEST(LineMesh, WidthAndColourInterpolateAlongTheLength) {
  // Stations at 0, 25 and 100 units along a straight line: t = 0, 0.25 and 1.
  const LineMesh m = build_line_mesh({{0, 0}, {25, 0}, {100, 0}}, 2, 10, kRed, kBlue, 0, 0, false);
  expect_well_formed(m);
  ASSERT_EQ(m.vertices.size(), 6u);
  const float widths[] = {2, 4, 10};
  const float xs[] = {0, 25, 100};
  for (int s = 0; s < 3; ++s) {
    const Vec2 left = m.vertices[2 * s], right = m.vertices[2 * s + 1];
    expect_near(left, {xs[s], widths[s] / 2});
    expect_near(right, {xs[s], -widths[s] / 2});
  }
  EXPECT_FLOAT_EQ(m.colors[2].r, 0.75f);
  EXPECT_FLOAT_EQ(m.colors[2].b, 0.25f);
  EXPECT_FLOAT_EQ(m.colors[3].a, 0.75f);
  EXPECT_EQ(m.colors[5], kBlue);
}

TEST(LineMesh, MiterJointsMeetAtTheBisectorAndSharpTurnsAreCapped) {
  // A right angle: the miter reaches half / cos(45 degrees) along the bisector.
  const LineMesh right = build_line_mesh({{0, 0}, {100, 0}, {100, 100}}, 10, 10, kRed, kRed, 0, 0, false);
  expect_near(right.vertices[2], {95, 5});
  expect_near(right.vertices[3], {105, -5});
  // An almost full turn back: the miter would reach far past the line; it stays within two half widths.
  for (const Vec2 back : {Vec2{0, 1}, Vec2{0, 0}, Vec2{0, -0.001f}}) {
    const LineMesh sharp = build_line_mesh({{0, 0}, {100, 0}, back}, 10, 10, kRed, kRed, 0, 0, false);
    expect_well_formed(sharp);
    EXPECT_LE(distance(sharp.vertices[2], {100, 0}), 10.001f);
    EXPECT_LE(distance(sharp.vertices[3], {100, 0}), 10.001f);
  }
}

TEST(LineMesh, RoundCapsAndCornersLieOnCirclesAroundTheirPoints) {
  const float half = 5;
  // Caps: every cap vertex is half a width from its end point, on the far side of the end.
  const LineMesh capped = build_line_mesh({{0, 0}, {100, 0}}, 10, 10, kRed, kRed, 5, 0, false);
  ASSERT_EQ(capped.vertices.size(), 14u);
  int behind_start = 0, past_end = 0;
  for (Vec2 v : capped.vertices) {
    const float to_start = distance(v, {0, 0}), to_end = distance(v, {100, 0});
    EXPECT_TRUE(std::fabs(to_start - half) < 1e-3f || std::fabs(to_end - half) < 1e-3f);
    if (v.x < -1e-3f) ++behind_start;
    if (v.x > 100 + 1e-3f) ++past_end;
  }
  EXPECT_EQ(behind_start, 5);
  EXPECT_EQ(past_end, 5);
  // The middle cap vertex of an odd count sits straight behind the end.
  expect_near(capped.vertices[4], {-5, 0});

  // A left turn: the round side is the outer (right) one, from the arriving segment's right
  // offset to the leaving one's, every vertex half a width from the joint.
  const LineMesh round = build_line_mesh({{0, 0}, {100, 0}, {100, 100}}, 10, 10, kRed, kRed, 0, 3, false);
  expect_well_formed(round);
  ASSERT_EQ(round.vertices.size(), 4u + 6u);
  expect_near(round.vertices[2], {95, 5});   // the inner corner
  expect_near(round.vertices[3], {100, -5});  // the arriving segment's right side
  for (int i = 4; i <= 6; ++i) {
    EXPECT_NEAR(distance(round.vertices[i], {100, 0}), half, 1e-3f);
    EXPECT_GT(round.vertices[i].x, 100);
    EXPECT_LT(round.vertices[i].y, 0);
  }
  expect_near(round.vertices[7], {105, 0});  // the leaving segment's right side
  // A right turn puts the round side on the left.
  const LineMesh mirrored = build_line_mesh({{0, 0}, {100, 0}, {100, -100}}, 10, 10, kRed, kRed, 0, 3, false);
  expect_near(mirrored.vertices[2], {95, -5});
  expect_near(mirrored.vertices[3], {100, 5});
  expect_near(mirrored.vertices[7], {105, 0});
}

TEST(LineMesh, LoopSeamKeepsStartAndEndWidths) {
  const LineMesh m = build_line_mesh(kSquare, 2, 6, kRed, kBlue, 0, 0, true);
  expect_well_formed(m);
  ASSERT_EQ(m.vertices.size(), 10u);
  // Both seam stations sit at the first point, one with the start width, one with the end width.
  const float reach_start = distance(m.vertices[0], {0, 0}), reach_end = distance(m.vertices[8], {0, 0});
  EXPECT_NEAR(reach_start, 1 / std::cos(3.14159265f / 4), 1e-3f);
  EXPECT_NEAR(reach_end, 3 / std::cos(3.14159265f / 4), 1e-3f);
  EXPECT_EQ(m.colors[0], kRed);
  EXPECT_EQ(m.colors[9], kBlue);
}

TEST(LineMesh, RandomPathsWithRepeatsNeverProduceNaN) {
  Random r(7);
  for (int round = 0; round < 300; ++round) {
    std::vector<Vec2> pts;
    const int n = r.range(0, 9);
    for (int i = 0; i < n; ++i) {
      if (!pts.empty() && r.value() < 0.35f) {
        pts.push_back(pts[static_cast<std::size_t>(r.range(0, static_cast<int>(pts.size())))]);
      } else {
        pts.push_back({std::round(r.range(-3.0f, 3.0f)) * 50, std::round(r.range(-3.0f, 3.0f)) * 50});
      }
    }
    const LineMesh m = build_line_mesh(pts, r.range(0.0f, 30.0f), r.range(0.0f, 30.0f), kRed, kBlue,
                                       r.range(0, 6), r.range(0, 6), r.value() < 0.5f);
    expect_well_formed(m);
  }
}

}  // namespace
}  // namespace engine
