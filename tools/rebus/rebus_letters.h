#pragma once
// The letters of a rebus picture set into it as shapes: the picture's rasterizer draws no text, so
// each text line of the source drawing is written out as the outline of its letters in the game's
// reading face. A source line that starts with <text ...> and ends with </text> on the same line
// becomes one <path> in its place, with the same indentation:
//
//   <text x="120" y="200" font-size="140" fill="#2B3A55" text-anchor="middle">ПЛ</text>
//
// x and y place the text's baseline (text-anchor start, the default, middle or end says which of its
// ends x is); font-size is its size in the picture's units; fill its colour (ink when left out);
// font-weight="normal" takes the regular face instead of the bold. Every other line is kept as it is.
#include <memory>
#include <string>
#include <string_view>

namespace vetrik::tools {

// The two faces the letters are set in, with a font configuration of their own.
class LetterFaces {
 public:
  // Throws std::runtime_error naming a font file that is missing or no font.
  LetterFaces(const std::string& bold_font, const std::string& regular_font);
  ~LetterFaces();
  LetterFaces(const LetterFaces&) = delete;
  LetterFaces& operator=(const LetterFaces&) = delete;

  // The outline of the text as SVG path data, its baseline at y, anchored at x by `anchor` (0 the
  // start, 0.5 the middle, 1 the end).
  std::string outline(std::string_view text, double x, double y, double size, double anchor, bool bold) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The drawing with its text lines set as shapes, or an empty string with error naming the line of the
// source that cannot be set.
std::string compose_letters(std::string_view source, const LetterFaces& faces, std::string& error);

}  // namespace vetrik::tools
