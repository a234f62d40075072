/*
 * Builds world-space shapes and decides whether two of them meet or whether one holds a point. The
 * factories turn degenerate input into an empty shape, which lets shapes_overlap() discard those
 * first and choose a test by kind. The polygon tests rest on small helpers: orientation signs for
 * crossing edges, projections for separating axes and the nearest point of an edge for circles.
 * Loops over an outline keep j one corner behind i, so the closing edge from the last corner to
 * the first comes first.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Positive when c lies to the left of the line from a to b, negative to the right, zero on it. For
// (0,0), (2,0) and (1,1) it gives 2.
float orient(Vec2 a, Vec2 b, Vec2 c) { return (b - a).cross(c - a); }

// p is known to lie on the line through a and b.
bool within_segment(Vec2 a, Vec2 b, Vec2 p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Zero is opposite to nothing, so an end lying exactly on the other line is left to the touching
// cases.
bool opposite(float u, float v) { return (u > 0 && v < 0) || (u < 0 && v > 0); }

// Segments cross when the ends of each lie on opposite sides of the other. For (0,0)-(2,2) and
// (0,2)-(2,0) the four values are -4, 4, 4 and -4, so both pairs differ in sign.
bool segments_intersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
  const float d1 = orient(q1, q2, p1);
  const float d2 = orient(q1, q2, p2);
  const float d3 = orient(p1, p2, q1);
  const float d4 = orient(p1, p2, q2);
  if (opposite(d1, d2) && opposite(d3, d4)) return true;
  // Touching and collinear cases.
  return (d1 == 0 && within_segment(q1, q2, p1)) || (d2 == 0 && within_segment(q1, q2, p2)) ||
         (d3 == 0 && within_segment(p1, p2, q1)) || (d4 == 0 && within_segment(p1, p2, q2));
}

float distance_sq_to_segment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len_sq = ab.dot(ab);
  // t is how far along the edge the nearest point lies, and an edge of zero length uses its start.
  // For p (5,0) and the edge (0,0)-(2,0), t is 2.5, clamped to 1, and the squared distance is 9.
  float t = len_sq > 0 ? (p - a).dot(ab) / len_sq : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const Vec2 d = p - (a + ab * t);
  return d.dot(d);
}

// The projection of a polygon on an axis.
std::pair<float, float> project(std::span<const Vec2> poly, Vec2 axis) {
  // The first point seeds both ends of the range, so the polygon must not be empty.
  float lo = axis.dot(poly[0]);
  float hi = lo;
  for (Vec2 p : poly.subspan(1)) {
    const float v = axis.dot(p);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

// Whether some edge normal of `edges` separates the two polygons.
bool has_separating_axis(std::span<const Vec2> edges, std::span<const Vec2> a, std::span<const Vec2> b) {
  for (std::size_t i = 0, j = edges.size() - 1; i < edges.size(); j = i++) {
    const Vec2 e = edges[i] - edges[j];
    // The normal is not scaled to unit length. Both projections stretch by the same factor, so
    // comparing them still holds and no square root is needed.
    const Vec2 axis{-e.y, e.x};
    const auto [alo, ahi] = project(a, axis);
    const auto [blo, bhi] = project(b, axis);
    // The comparisons are strict, so ranges that share just an end value do not separate the
    // polygons.
    if (ahi < blo || bhi < alo) return true;
  }
  return false;
}

}  // namespace

WorldShape WorldShape::circle(Vec2 center, float radius) {
  WorldShape s;
  // Written as a negation so that a NaN radius also gives an empty shape.
  if (!(radius > 0)) return s;
  s.kind = Kind::Circle;
  s.center = center;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::polygon(std::vector<Vec2> points, bool convex) {
  WorldShape s;
  if (points.size() < 3 || twice_signed_area(points) == 0) return s;
  s.kind = Kind::Polygon;
  s.points = std::move(points);
  s.convex = convex;
  return s;
}

Rect WorldShape::bounds() const {
  switch (kind) {
    case Kind::Empty: return {};
    case Kind::Circle: return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    case Kind::Polygon: return bounds_of(points);
  }
  return {};
}

bool WorldShape::contains(Vec2 p) const {
  switch (kind) {
    case Kind::Empty: return false;
    case Kind::Circle: {
      const Vec2 d = p - center;
      return d.dot(d) <= radius * radius;
    }
    case Kind::Polygon: return polygon_contains(points, p);
  }
  return false;
}

float twice_signed_area(std::span<const Vec2> polygon) {
  float sum = 0;
  // The unit square, counter-clockwise from the origin, sums to 2. With no points j wraps to a
  // huge index, but the loop body does not run.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) sum += polygon[j].cross(polygon[i]);
  return sum;
}

bool polygon_contains(std::span<const Vec2> polygon, Vec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[j];
    // A corner level with p counts as below it. With p.y at 3, an edge from 1 to 3 is skipped and
    // one from 3 to 5 is counted, so a ray through their shared corner counts once. Level edges
    // are skipped too, which keeps the division below away from zero.
    if ((a.y > p.y) != (b.y > p.y)) {
      const float x = a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
      // Only crossings to the right of p count. In a square from 0 to 4, the point (1,1) crosses
      // one side and is inside, while (-1,1) crosses two and is outside.
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

Rect bounds_of(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Vec2 lo = points[0];
  Vec2 hi = points[0];
  for (Vec2 p : points.subspan(1)) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool overlap_circle_circle(Vec2 center_a, float radius_a, Vec2 center_b, float radius_b) {
  const Vec2 d = center_b - center_a;
  const float r = radius_a + radius_b;
  return d.dot(d) <= r * r;
}

bool overlap_circle_polygon(Vec2 center, float radius, std::span<const Vec2> polygon) {
  // A small circle deep inside the polygon comes near no edge, so the centre has to be tested
  // separately.
  if (polygon_contains(polygon, center)) return true;
  const float r_sq = radius * radius;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    if (distance_sq_to_segment(center, polygon[j], polygon[i]) <= r_sq) return true;
  return false;
}

bool overlap_convex_convex(std::span<const Vec2> a, std::span<const Vec2> b) {
  // The gap may show only along a normal of one polygon, so the edges of both are tried.
  return !has_separating_axis(a, a, b) && !has_separating_axis(b, a, b);
}

bool overlap_polygon_polygon(std::span<const Vec2> a, std::span<const Vec2> b) {
  // Map regions have many corners: skip the pairwise edge tests when the bounds are apart.
  if (!bounds_of(a).overlaps(bounds_of(b))) return false;
  for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
    for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
      if (segments_intersect(a[j], a[i], b[l], b[k])) return true;
  // No edges cross: either one holds the other whole, or they are apart.
  return polygon_contains(b, a[0]) || polygon_contains(a, b[0]);
}

bool shapes_overlap(const WorldShape& a, const WorldShape& b) {
  using Kind = WorldShape::Kind;
  // Empty shapes must go first, because the code below treats whatever is not a circle as a
  // polygon with corners.
  if (a.empty() || b.empty()) return false;
  if (a.kind == Kind::Circle && b.kind == Kind::Circle)
    return overlap_circle_circle(a.center, a.radius, b.center, b.radius);
  if (a.kind == Kind::Circle) return overlap_circle_polygon(a.center, a.radius, b.points);
  if (b.kind == Kind::Circle) return overlap_circle_polygon(b.center, b.radius, a.points);
  // Both must be convex: a shape sitting in the notch of a concave one may have no separating axis
  // although the two are apart.
  if (a.convex && b.convex) return overlap_convex_convex(a.points, b.points);
  return overlap_polygon_polygon(a.points, b.points);
}

}  // namespace engine
