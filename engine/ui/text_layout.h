#pragma once
// Line layout of UTF-8 text inside a label's rect. Labels use it to draw, and game code to measure,
// so what is measured is exactly what is drawn.
//
// Rules:
// - Characters are Unicode code points; every index below counts code points, not bytes.
// - With wrapping, a line breaks at spaces so that it fits the rect's width. The spaces at a break
//   stay at the end of the line they end but do not count toward its width (they hang), so the next
//   line starts at the first character that is not a space. Spaces before a line feed or at the end
//   of the text hang the same way.
// - A line feed always ends its line and belongs to it; text that ends with a line feed has an empty
//   last line after it.
// - Lines keep `inset` free at the rect's left and right edges: they wrap within the width between
//   and align to it, so that no glyph touches the rect's edge.
// - A single word wider than the rect is broken between characters (at least one per line).
// - With overflow wrapping only line feeds break lines.
// - Lines are placed line_height * line_spacing apart; the text's preferred height is the height of
//   all its lines. With vertical truncation only the lines that fit the rect's height entirely are
//   shown, and the alignment places those.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class FontMetrics;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};
std::vector<std::string> enum_names(TextAnchor);

enum class HorizontalWrap { Wrap, Overflow };
std::vector<std::string> enum_names(HorizontalWrap);

enum class VerticalOverflow { Overflow, Truncate };
std::vector<std::string> enum_names(VerticalOverflow);

struct TextLayoutSettings {
  std::string font_file;  // empty: the metrics' default font
  int size = 40;          // pixels of the font, in the label's own units
  float line_spacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrap horizontal_wrap = HorizontalWrap::Wrap;
  VerticalOverflow vertical_overflow = VerticalOverflow::Overflow;
  Vec2 rect_size;
  float inset = 0;  // kept free at the rect's left and right edges

  bool operator==(const TextLayoutSettings&) const = default;
};

struct TextLine {
  std::size_t first_char = 0;  // index of its first character in the whole text
  std::size_t char_count = 0;  // characters it owns: its text, its hanging spaces and its line feed
  std::string text;            // what is drawn: without the hanging spaces and the line feed
  float width = 0;             // width of `text`
  // Top-left corner of the line's box, measured from the rect's top-left corner (x right, y down).
  Vec2 position;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;    // every line of the text
  std::size_t visible_lines = 0;  // how many of them are shown (all unless truncated)
  float line_height = 0;          // the font's line height
  float line_pitch = 0;           // distance between the tops of consecutive lines
  float ascent = 0;               // from a line box's top to its baseline
  float preferred_height = 0;     // the height the whole text needs
  float preferred_width = 0;      // the width of its widest line

  bool truncated() const { return visible_lines < lines.size(); }
};

TextLayoutResult layout(std::string_view utf8, const TextLayoutSettings& settings, FontMetrics& metrics);

// The first `chars` characters of a laid-out text, each on its line and at its place in the whole
// text's layout: the lines after them are dropped and the line they end in is cut after them. What
// the whole text needs (heights, widest line) stays the whole's.
TextLayoutResult layout_prefix(const TextLayoutResult& whole, std::size_t chars, const TextLayoutSettings& settings,
                               FontMetrics& metrics);

}  // namespace engine
