#pragma once
// A collider's shape placed in the world, and the exact overlap tests between shapes. Colliders
// build one from their local shape and their object's world matrix; the contact pass builds each
// collider's shape once and tests pairs of them.
//
// A circle stays a circle in the world (its radius scales by the largest scale component); boxes and
// polygons become polygons, because a rotated parent with an uneven scale shears them. Every test
// counts touching edges as overlapping.
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct WorldShape {
  enum class Kind { Empty, Circle, Polygon };

  Kind kind = Kind::Empty;
  // Circle
  Vec2 center;
  float radius = 0;
  // Polygon: corners in world space, either winding. Boxes are convex, so two boxes can be tested
  // by separating axes; other polygons are tested by their edges.
  std::vector<Vec2> points;
  bool convex = false;

  // A radius of zero (or less) gives an empty shape.
  static WorldShape circle(Vec2 center, float radius);
  // Fewer than three corners, or no area, gives an empty shape.
  static WorldShape polygon(std::vector<Vec2> points, bool convex);

  bool empty() const { return kind == Kind::Empty; }
  // The axis-aligned bounds; an empty shape has a zero-size rect at the origin.
  Rect bounds() const;
  bool contains(Vec2 p) const;
};

// Twice the signed area (positive for counter-clockwise corners).
float twice_signed_area(std::span<const Vec2> polygon);
// Even-odd crossings: one pass over the edges, for any simple polygon of either winding.
bool polygon_contains(std::span<const Vec2> polygon, Vec2 p);
// The axis-aligned bounds of a list of points (a zero-size rect for none).
Rect bounds_of(std::span<const Vec2> points);

bool overlap_circle_circle(Vec2 center_a, float radius_a, Vec2 center_b, float radius_b);
// The circle's centre lies inside the polygon, or an edge comes within the radius of it.
bool overlap_circle_polygon(Vec2 center, float radius, std::span<const Vec2> polygon);
// Separating axes over the edge normals of both; only for convex polygons (rotated boxes).
bool overlap_convex_convex(std::span<const Vec2> a, std::span<const Vec2> b);
// Two edges cross, or one polygon holds a corner of the other; for any simple polygons.
bool overlap_polygon_polygon(std::span<const Vec2> a, std::span<const Vec2> b);
// Dispatches on the kinds; an empty shape overlaps nothing.
bool shapes_overlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine
