/*
 * Turns the stored points, widths and colours into triangles in world space and copies them into a
 * single Mesh item of the draw list. Both emit and world_mesh get their points from
 * world_positions and their shape from build_line_mesh; emit goes on to apply the colour.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/render/draw_list.h"

namespace engine {

std::vector<Vec2> LineRenderer::world_positions() const {
  std::vector<Vec2> out;
  world_positions(out);
  return out;
}

void LineRenderer::world_positions(std::vector<Vec2>& out) const {
  if (_useWorldSpace) {
    out.assign(_positions.begin(), _positions.end());
    return;
  }
  const Mat2x3 m = object().world_matrix();
  out.clear();
  for (Vec2 p : _positions) out.push_back(m.apply(p));
}

LineMesh LineRenderer::world_mesh() const {
  return build_line_mesh(world_positions(), _startWidth, _endWidth, _startColor, _endColor, _numCapVertices,
                         _numCornerVertices, _loop);
}

void LineRenderer::emit(DrawList& out, const DrawState& state) const {
  // Kept from frame to frame, so that lines drawn every frame allocate nothing.
  thread_local std::vector<Vec2> points;
  thread_local LineMesh mesh;
  world_positions(points);
  build_line_mesh(points, _startWidth, _endWidth, _startColor, _endColor, _numCapVertices, _numCornerVertices, _loop,
                  mesh);
  // Too few distinct points give no triangles; leaving before add keeps an empty item out of the
  // list.
  if (mesh.indices.empty()) return;
  DrawItem& item = out.add(DrawKind::Mesh, draw_key(*this), _color, state);
  // Copied, not moved, so that both the item and the thread's mesh keep their grown buffers.
  item.vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
  item.vertex_colors.assign(mesh.colors.begin(), mesh.colors.end());
  // item.color already includes the groups' alpha, so a vertex alpha of 0.5 under an item alpha of
  // 0.5 ends as 0.25.
  for (Color& c : item.vertex_colors) c = c * item.color;
  item.indices.assign(mesh.indices.begin(), mesh.indices.end());
}

void LineRenderer::reflect(TypeBuilder<LineRenderer>& t) {
  t.base<Graphic>()
      .field("_positions", &LineRenderer::_positions)
      .range(FieldRange::units())
      .field("_startWidth", &LineRenderer::_startWidth, 1.0f)
      .range(FieldRange::units())
      .field("_endWidth", &LineRenderer::_endWidth, 1.0f)
      .range(FieldRange::units())
      .field("_startColor", &LineRenderer::_startColor)
      .field("_endColor", &LineRenderer::_endColor)
      .field("_numCapVertices", &LineRenderer::_numCapVertices, 0)
      .field("_numCornerVertices", &LineRenderer::_numCornerVertices, 0)
      .field("_useWorldSpace", &LineRenderer::_useWorldSpace, true)
      .field("_loop", &LineRenderer::_loop, false);
}

}  // namespace engine
