#pragma once
// Draws a wide polyline (see line_mesh.h for its shape). Positions are world coordinates, or, with
// use_world_space off, points in the object's own space carried through its world matrix. Widths are
// world units either way: the object's scale moves the points but does not thicken the line. The
// graphic's colour multiplies the start and end colours.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/line_mesh.h"

namespace engine {

class LineRenderer : public Graphic {
 public:
  int position_count() const { return static_cast<int>(_positions.size()); }
  // Grows with points at (0, 0) or drops points from the end.
  void set_position_count(int n) { _positions.resize(n > 0 ? static_cast<std::size_t>(n) : 0); }
  // Out of range: (0, 0) to read, no effect to write.
  Vec2 position(int i) const { return in_range(i) ? _positions[static_cast<std::size_t>(i)] : Vec2{}; }
  void set_position(int i, Vec2 p) {
    if (in_range(i)) _positions[static_cast<std::size_t>(i)] = p;
  }
  const std::vector<Vec2>& positions() const { return _positions; }
  void set_positions(std::vector<Vec2> p) { _positions = std::move(p); }

  float start_width() const { return _startWidth; }
  void set_start_width(float w) { _startWidth = w; }
  float end_width() const { return _endWidth; }
  void set_end_width(float w) { _endWidth = w; }
  Color start_color() const { return _startColor; }
  void set_start_color(Color c) { _startColor = c; }
  Color end_color() const { return _endColor; }
  void set_end_color(Color c) { _endColor = c; }
  int num_cap_vertices() const { return _numCapVertices; }
  void set_num_cap_vertices(int n) { _numCapVertices = n; }
  int num_corner_vertices() const { return _numCornerVertices; }
  void set_num_corner_vertices(int n) { _numCornerVertices = n; }
  bool use_world_space() const { return _useWorldSpace; }
  void set_use_world_space(bool w) { _useWorldSpace = w; }
  bool loop() const { return _loop; }
  void set_loop(bool l) { _loop = l; }

  // The positions in world coordinates.
  std::vector<Vec2> world_positions() const;
  void world_positions(std::vector<Vec2>& out) const;
  // The line's triangles in world coordinates, before the graphic's colour is applied.
  LineMesh world_mesh() const;

  void emit(DrawList& out, const DrawState& state) const override;

  static void reflect(TypeBuilder<LineRenderer>& t);

 private:
  bool in_range(int i) const { return i >= 0 && i < position_count(); }

  std::vector<Vec2> _positions;
  float _startWidth = 1;
  float _endWidth = 1;
  Color _startColor;
  Color _endColor;
  int _numCapVertices = 0;
  int _numCornerVertices = 0;
  bool _useWorldSpace = true;
  bool _loop = false;
};

}  // namespace engine
