#pragma once
// The sorted list of what to draw this frame, in world units (1920 x 1080, origin at the centre, y up).
// The engine builds it; a backend only maps world to screen through the camera and draws each item in
// order. Graphics emit items; the list sorts them by DrawKey, stable within one key.
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/asset.h"
#include "engine/render/draw_order.h"
#include "engine/render/sprite.h"

namespace engine {

enum class DrawKind { Quad, Text, Mesh };

// One laid-out line of a text item.
struct DrawTextLine {
  std::string text;  // UTF-8, without the line's trailing spaces and line feed
  Vec2 origin;       // world position of the line box's top-left corner
  float width = 0;   // measured width in world units
};

struct DrawItem {
  DrawKind kind = DrawKind::Quad;
  DrawKey key;
  Color color;             // final colour: the graphic's colour times every enclosing group's alpha
  bool clipped = false;    // when set, only what lies inside clip (world, axis-aligned) is drawn
  Rect clip;

  // Quad: the picture's region mapped onto four world corners (bottom-left, bottom-right, top-right,
  // top-left of the picture), so rotation and mirroring by negative scale come through.
  AssetRef<Sprite> sprite;  // empty: a plain rectangle of the colour
  Vec2 corners[4];

  // Text
  std::string font;         // the font file, as FontMetrics opened it (Font::file(), or the default font)
  float font_size = 0;      // in world units, already multiplied by the object's scale
  float line_height = 0;    // in world units
  std::vector<DrawTextLine> lines;

  // Mesh: triangles with a colour per vertex (already multiplied by color), in world units.
  std::vector<Vec2> vertices;
  std::vector<Color> vertex_colors;
  std::vector<int> indices;
};

// What an enclosing transparency group or mask imposes on a graphic while the list is built.
struct DrawState {
  float alpha = 1;       // product of the enclosing groups' alpha
  bool clipped = false;  // intersection of the enclosing masks
  Rect clip;
};

class DrawList {
 public:
  // A new item with the common fields filled: key, colour with the state's alpha multiplied in, clip.
  // The reference holds until the next add. A text item keeps the lines its slot held last frame, for
  // their strings' buffers: its emitter sizes them (resize) and sets each one.
  DrawItem& add(DrawKind kind, const DrawKey& key, Color color, const DrawState& state);
  // Stable: items with equal keys keep the order they were added in.
  void sort();
  void clear() { size_ = 0; }
  std::span<const DrawItem> items() const { return {items_.data(), size_}; }
  std::span<DrawItem> items() { return {items_.data(), size_}; }
  // Whether both lists draw the very same picture: the same items in the same order, with the same
  // pictures, places, colours, clips, texts and triangles. Sort keys are not compared, since only the
  // order they gave shows.
  bool looks_like(const DrawList& other) const;

 private:
  // The first size_ items are the list; the rest keep their buffers for the next frame's items.
  std::vector<DrawItem> items_;
  std::size_t size_ = 0;
};

}  // namespace engine
