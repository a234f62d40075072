#include "engine/render/line_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// Points closer than this are one point: the direction between them would be noise.
constexpr float kMinSegment = 1e-5f;
// A miter reaches at most this many half widths from its point.
constexpr float kMiterLimit = 2.0f;
constexpr float kPi = 3.14159265358979f;

Vec2 left_normal(Vec2 d) { return {-d.y, d.x}; }

Vec2 rotate(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float usable_width(float w) { return std::isfinite(w) && w > 0 ? w : 0.0f; }

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The vertices a point offers to the segment before it and the one after it.
struct Station {
  int in_left = 0, in_right = 0, out_left = 0, out_right = 0;
};

enum class Part { In, Out, Both };

// Writes into a mesh (cleared first, its buffers kept) with a chain buffer of its own, so that a line
// drawn every frame allocates nothing once its buffers have grown.
class Builder {
 public:
  Builder(LineMesh& out, std::vector<int>& chain) : mesh(out), chain_(chain) {
    mesh.vertices.clear();
    mesh.colors.clear();
    mesh.indices.clear();
  }
  LineMesh& mesh;

  int vertex(Vec2 p, Color c) {
    mesh.vertices.push_back(p);
    mesh.colors.push_back(c);
    return static_cast<int>(mesh.vertices.size()) - 1;
  }
  void triangle(int a, int b, int c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }
  // Triangles from the first vertex of a convex chain to each later pair, wound counter-clockwise like
  // the segments; `clockwise` tells that the chain runs clockwise around its first vertex.
  void fan(const std::vector<int>& chain, bool clockwise = false) {
    for (std::size_t i = 1; i + 1 < chain.size(); ++i)
      if (clockwise) triangle(chain[0], chain[i + 1], chain[i]);
      else triangle(chain[0], chain[i], chain[i + 1]);
  }
  void segment(const Station& from, const Station& to) {
    triangle(from.out_right, to.in_right, to.in_left);
    triangle(from.out_right, to.in_left, from.out_left);
  }

  // A half-round cap of n extra vertices swept counter-clockwise by half a turn from `start_dir`.
  void cap(Vec2 p, Vec2 start_dir, float half, Color c, int first, int last, int n) {
    std::vector<int>& chain = chain_;
    chain.assign(1, first);
    for (int j = 1; j <= n; ++j)
      chain.push_back(vertex(p + rotate(start_dir, kPi * static_cast<float>(j) / static_cast<float>(n + 1)) * half, c));
    chain.push_back(last);
    fan(chain);
  }

  // An end of an open line: square across the direction d.
  Station end(Vec2 p, Vec2 d, float half, Color c) {
    const Vec2 n = left_normal(d);
    const int l = vertex(p + n * half, c);
    const int r = vertex(p - n * half, c);
    return {l, r, l, r};
  }

  // A joint between the unit directions d0 (arriving) and d1 (leaving).
  Station joint(Vec2 p, Vec2 d0, Vec2 d1, float half, Color c, int corner, Part part) {
    const Vec2 n0 = left_normal(d0), n1 = left_normal(d1);
    const float sweep = std::atan2(d0.cross(d1), d0.dot(d1));
    // The inner side is the left one on a left turn; a miter joint does not care and uses the left.
    const float side = (corner == 0 || sweep >= 0) ? 1.0f : -1.0f;
    Vec2 inner_dir = (n0 + n1) * side;
    const float len = inner_dir.length();
    // A full turn back has no bisector: the inner corner lies back along the arriving segment.
    inner_dir = len > 1e-6f ? inner_dir / len : -d0;
    const float cos_half = inner_dir.dot(n1 * side);
    const float reach = half / std::max(cos_half, 1.0f / kMiterLimit);
    const Vec2 inner_pos = p + inner_dir * reach;

    if (corner == 0) {
      const int l = vertex(inner_pos, c);
      const int r = vertex(p - inner_dir * reach, c);
      return {l, r, l, r};
    }
    const int inner = vertex(inner_pos, c);
    const Vec2 outer0 = n0 * -side, outer1 = n1 * -side;
    Station s;
    int& in_outer = side > 0 ? s.in_right : s.in_left;
    int& out_outer = side > 0 ? s.out_right : s.out_left;
    s.in_left = s.in_right = s.out_left = s.out_right = inner;
    if (part == Part::Out) {
      out_outer = vertex(p + outer1 * half, c);
      return s;
    }
    std::vector<int>& chain = chain_;
    chain.assign(1, inner);
    chain.push_back(vertex(p + outer0 * half, c));
    for (int j = 1; j <= corner; ++j)
      chain.push_back(vertex(p + rotate(outer0, sweep * static_cast<float>(j) / static_cast<float>(corner + 1)) * half, c));
    chain.push_back(vertex(p + outer1 * half, c));
    fan(chain, side < 0);
    in_outer = chain[1];
    out_outer = chain.back();
    return s;
  }

 private:
  std::vector<int>& chain_;
};

// What one build works with, kept from build to build on each thread.
struct Scratch {
  std::vector<Vec2> pts, dirs;
  std::vector<float> along;
  std::vector<Station> stations;
  std::vector<int> chain;
};

}  // namespace

LineMesh build_line_mesh(const std::vector<Vec2>& positions, float start_width, float end_width,
                         Color start_color, Color end_color, int cap_vertices, int corner_vertices, bool loop) {
  LineMesh mesh;
  build_line_mesh(positions, start_width, end_width, start_color, end_color, cap_vertices, corner_vertices, loop, mesh);
  return mesh;
}

void build_line_mesh(const std::vector<Vec2>& positions, float start_width, float end_width, Color start_color,
                     Color end_color, int cap_vertices, int corner_vertices, bool loop, LineMesh& out) {
  thread_local Scratch scratch;
  Builder b(out, scratch.chain);
  std::vector<Vec2>& pts = scratch.pts;
  pts.clear();
  for (Vec2 p : positions)
    if (finite(p) && (pts.empty() || distance(pts.back(), p) > kMinSegment)) pts.push_back(p);
  if (loop)
    while (pts.size() > 1 && distance(pts.back(), pts.front()) <= kMinSegment) pts.pop_back();
  if (pts.size() < 2) return;
  if (pts.size() < 3) loop = false;

  const int caps = std::clamp(cap_vertices, 0, kMaxRoundVertices);
  const int corners = std::clamp(corner_vertices, 0, kMaxRoundVertices);
  const float w0 = usable_width(start_width), w1 = usable_width(end_width);
  const std::size_t n = pts.size();
  const std::size_t segments = loop ? n : n - 1;

  std::vector<Vec2>& dirs = scratch.dirs;
  dirs.assign(segments, Vec2{});
  std::vector<float>& along = scratch.along;  // length from the start to each station
  along.assign(segments + 1, 0.0f);
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec2 d = pts[(i + 1) % n] - pts[i];
    const float len = d.length();
    dirs[i] = d / len;
    along[i + 1] = along[i] + len;
  }
  const float total = along[segments];

  std::vector<Station>& stations = scratch.stations;
  stations.assign(segments + 1, Station{});
  for (std::size_t i = 0; i <= segments; ++i) {
    const float t = along[i] / total;
    const float half = (w0 + (w1 - w0) * t) / 2;
    const Color c = mix(start_color, end_color, t);
    const Vec2 p = pts[i % n];
    if (loop) {
      const Vec2 d0 = dirs[(i + segments - 1) % segments];
      const Vec2 d1 = dirs[i % segments];
      const Part part = i == 0 ? Part::Out : i == segments ? Part::In : Part::Both;
      stations[i] = b.joint(p, d0, d1, half, c, corners, part);
    } else if (i == 0) {
      stations[i] = b.end(p, dirs[0], half, c);
      if (caps > 0) b.cap(p, left_normal(dirs[0]), half, c, stations[i].out_left, stations[i].out_right, caps);
    } else if (i == segments) {
      stations[i] = b.end(p, dirs[i - 1], half, c);
      if (caps > 0) b.cap(p, -left_normal(dirs[i - 1]), half, c, stations[i].in_right, stations[i].in_left, caps);
    } else {
      stations[i] = b.joint(p, dirs[i - 1], dirs[i], half, c, corners, Part::Both);
    }
  }
  for (std::size_t i = 0; i < segments; ++i) b.segment(stations[i], stations[i + 1]);
}

}  // namespace engine
