#pragma once
// The triangles of a wide polyline, in the space of its points.
//
// - Width and colour go linearly from the start values to the end values along the line's length.
// - Ends: with cap_vertices == 0 the line is cut square at its first and last point; otherwise each end
//   gets a half-round cap of cap_vertices extra vertices.
// - Joints: with corner_vertices == 0 a miter joint (two vertices per point), its length capped at
//   twice the half width so that sharp turns do not spike; otherwise a round joint of corner_vertices
//   extra vertices on the outer side (3 + corner_vertices vertices per joint).
// - A loop joins the last point back to the first; its seam is a joint too, split in two so that the
//   start and end widths and colours each keep their own vertices. A loop needs three points; with
//   two it is drawn as an open line.
// - Consecutive repeated points (and points that are not finite numbers) are dropped, so they never
//   produce NaN; fewer than two distinct points give an empty mesh. Negative widths count as 0, and
//   cap and corner vertex counts are limited to 0..kMaxRoundVertices.
//
// Every triangle is wound counter-clockwise (a line that runs back over itself may still fold).
//
// Vertex counts, for n distinct points, c cap and k corner vertices:
//   open, miter: 2n + 2c            open, round: 4 + (n - 2)(3 + k) + 2c
//   loop, miter: 2(n + 1)           loop, round: 2 + n(3 + k)
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct LineMesh {
  std::vector<Vec2> vertices;
  std::vector<Color> colors;  // one per vertex
  std::vector<int> indices;   // three per triangle
};

inline constexpr int kMaxRoundVertices = 64;

LineMesh build_line_mesh(const std::vector<Vec2>& positions, float start_width, float end_width,
                         Color start_color, Color end_color, int cap_vertices, int corner_vertices, bool loop);
// The same into out, whose buffers are kept: a line built every frame allocates nothing once they
// have grown.
void build_line_mesh(const std::vector<Vec2>& positions, float start_width, float end_width, Color start_color,
                     Color end_color, int cap_vertices, int corner_vertices, bool loop, LineMesh& out);

}  // namespace engine
