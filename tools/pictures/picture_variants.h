#pragma once
// One picture drawn as two that differ only where the drawing says, for the differences game.
//
// The source is an SVG drawing with three kinds of lines the tool reads:
// - the root <svg> element, opened on one line, with its width and height in pixels (a viewBox, if
//   any, is "0 0 width height": the marks are in the drawing's pixels);
// - a mark: `<rect data-mark="N" x=".." y=".." width=".." height=".."/>` on a line of its own, the
//   region (origin top left, y down) where the difference N lies and where the game's marks must tap;
//   it is left out of both pictures (give it fill="none" and a stroke to see it in the source);
// - an element with data-only="left" or data-only="right" and data-difference="N": kept in that
//   picture alone, as the drawing of the difference N. It starts its own line and ends on it, or is a
//   <g> whose content runs to the line that closes it with </g>.
// Every other line is kept in both pictures. Each picture's root element says what it was drawn
// from: data-variant (left or right), data-drawing (the source's file name) and data-marks, the
// marks in number order ("1 355 40 190 110;2 ..."), which `vetrik --check` holds the panel's marks to.
#include <string>
#include <string_view>
#include <vector>

namespace vetrik::tools {

// A line of the source that cannot make a fair game, with what is wrong.
struct Problem {
  int line = 0;
  std::string message;
};

// The region of one difference, in the drawing's pixels.
struct Mark {
  int number = 0;
  int line = 0;
  double x = 0, y = 0, width = 0, height = 0;
};

// An element drawn in one picture only.
struct OnlyElement {
  int line = 0;
  std::string variant;  // "left" or "right"
  int difference = 0;   // the number of its mark
};

struct Drawing {
  std::string name;  // the source's file name, written into the pictures
  int svg_line = 0;
  double width = 0, height = 0;
  std::vector<Mark> marks;  // in number order
  std::vector<OnlyElement> elements;

  // Each source line, and what becomes of it: in both pictures, in one only (as part of element
  // `element`, written `text`), or in neither (a mark).
  struct Line {
    std::string text;
    int element = -1;    // index into elements, or -1 for a shared line
    bool mark = false;   // a mark's line, in no picture
    std::size_t root_end = std::string::npos;  // on the root line: where its tag's '>' stands
  };
  std::vector<Line> lines;

  const Mark* mark(int number) const;
};

// The drawing read from its source; problems says each line it refuses (and then the drawing is not
// to be used).
Drawing read_drawing(std::string_view source, std::string name, std::vector<Problem>& problems);

// The picture's SVG text: "left" or "right", leaving out the element with that index when skip is
// not -1 (to see what that element alone changes).
std::string picture_variant(const Drawing& drawing, std::string_view variant, int skip = -1);

}  // namespace vetrik::tools
