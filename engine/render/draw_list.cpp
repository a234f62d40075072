#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

DrawItem& DrawList::add(DrawKind kind, const DrawKey& key, Color color, const DrawState& state) {
  DrawItem& item = items_.emplace_back();
  item.kind = kind;
  item.key = key;
  item.color = color;
  item.color.a *= state.alpha;
  item.clipped = state.clipped;
  item.clip = state.clip;
  return item;
}

void DrawList::sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

}  // namespace engine
