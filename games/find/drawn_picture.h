#pragma once
// What the pictures tool (tools/pictures) writes on each picture of the differences game it draws:
// on the root <svg> element, data-variant (left or right), data-drawing (the drawing's file name) and
// data-marks, the drawing's marks as "N x y width height" joined by ';', in the drawing's pixels
// (origin top left, y down). The tool has proven that the two pictures differ under each mark and
// nowhere else, so the check holds the panel's marks to these.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vetrik {

struct DrawnPicture {
  struct Mark {
    int number = 0;
    engine::Rect place;  // drawing pixels, origin top left, y down
  };
  std::string variant;
  std::string drawing;
  std::vector<Mark> marks;
};

enum class DrawnRead {
  Drawn,       // read into the picture
  NotDrawn,    // no marks on its root element: not a picture the tool drew
  TooMany,     // more marks than kMaxDrawnMarks: the check does not go on
  Unreadable,  // the file cannot be read (why says so)
};

// The tool writes the root element first; the reader looks no further than this into the file.
constexpr std::size_t kDrawnHeadBytes = 64 * 1024;
// A game has a handful of differences; the check compares each of the panel's marks with each of
// these, so their number is held to this.
constexpr std::size_t kMaxDrawnMarks = 256;

DrawnRead read_drawn_picture(const std::filesystem::path& file, DrawnPicture& out, std::string& why);
// The same, from the file's first bytes.
DrawnRead read_drawn_head(std::string_view head, DrawnPicture& out);

}  // namespace vetrik
