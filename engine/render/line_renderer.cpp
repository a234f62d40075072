#include "engine/render/line_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/render/draw_list.h"

namespace engine {

std::vector<Vec2> LineRenderer::world_positions() const {
  if (_useWorldSpace) return _positions;
  const Mat2x3 m = object().world_matrix();
  std::vector<Vec2> out;
  out.reserve(_positions.size());
  for (Vec2 p : _positions) out.push_back(m.apply(p));
  return out;
}

LineMesh LineRenderer::world_mesh() const {
  return build_line_mesh(world_positions(), _startWidth, _endWidth, _startColor, _endColor, _numCapVertices,
                         _numCornerVertices, _loop);
}

void LineRenderer::emit(DrawList& out, const DrawState& state) const {
  LineMesh mesh = world_mesh();
  if (mesh.indices.empty()) return;
  DrawItem& item = out.add(DrawKind::Mesh, draw_key(*this), _color, state);
  for (Color& c : mesh.colors) c = c * item.color;
  item.vertices = std::move(mesh.vertices);
  item.vertex_colors = std::move(mesh.colors);
  item.indices = std::move(mesh.indices);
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
