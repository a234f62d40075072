#include "engine/render/draw_list.h"

#include <algorithm>
#include <iterator>

namespace engine {

DrawItem& DrawList::add(DrawKind kind, const DrawKey& key, Color color, const DrawState& state) {
  if (size_ == items_.size()) items_.emplace_back();
  DrawItem& item = items_[size_++];
  // A reused item keeps its buffers' capacity; every field is set anew.
  item.sprite.reset();
  for (Vec2& c : item.corners) c = {};
  item.font.clear();
  item.font_size = 0;
  item.line_height = 0;
  // A text item sets its lines itself, over the ones the slot held, so their strings keep their
  // buffers from frame to frame.
  if (kind != DrawKind::Text) item.lines.clear();
  item.vertices.clear();
  item.vertex_colors.clear();
  item.indices.clear();
  item.kind = kind;
  item.key = key;
  item.color = color;
  item.color.a *= state.alpha;
  item.clipped = state.clipped;
  item.clip = state.clip;
  return item;
}

namespace {

bool same_lines(const std::vector<DrawTextLine>& a, const std::vector<DrawTextLine>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DrawTextLine& x, const DrawTextLine& y) {
    return x.origin == y.origin && x.width == y.width && x.text == y.text;
  });
}

bool same_look(const DrawItem& a, const DrawItem& b) {
  if (a.kind != b.kind || a.color != b.color || a.clipped != b.clipped || (a.clipped && a.clip != b.clip))
    return false;
  switch (a.kind) {
    case DrawKind::Quad:
      return a.sprite == b.sprite && std::equal(std::begin(a.corners), std::end(a.corners), std::begin(b.corners));
    case DrawKind::Text:
      return a.font_size == b.font_size && a.line_height == b.line_height && a.font == b.font &&
             same_lines(a.lines, b.lines);
    case DrawKind::Mesh:
      return a.vertices == b.vertices && a.vertex_colors == b.vertex_colors && a.indices == b.indices;
  }
  return false;
}

}  // namespace

bool DrawList::looks_like(const DrawList& other) const {
  const auto mine = items();
  const auto theirs = other.items();
  return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(), same_look);
}

void DrawList::sort() {
  const auto by_key = [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; };
  // Items come in hierarchy pre-order, so a scene that uses no sorting orders or depths is sorted
  // already; otherwise order indices, then move each item once.
  const auto end = items_.begin() + static_cast<std::ptrdiff_t>(size_);
  if (std::is_sorted(items_.begin(), end, by_key)) return;
  std::vector<std::size_t> order(size_);
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return items_[a].key < items_[b].key; });
  std::vector<DrawItem> sorted;
  sorted.reserve(items_.size());
  for (std::size_t i : order) sorted.push_back(std::move(items_[i]));
  for (std::size_t i = size_; i < items_.size(); ++i) sorted.push_back(std::move(items_[i]));
  items_ = std::move(sorted);
}

}  // namespace engine
