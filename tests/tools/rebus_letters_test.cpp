// The letters of a rebus drawing set as shapes: what becomes of a text line, where its letters land,
// and the lines the tool refuses, with their line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tools/rebus/rebus_letters.h"

namespace {

using vetrik::tools::compose_letters;
using vetrik::tools::LetterFaces;

// Runs short SVG sources through compose_letters and judges the returned text and the error
// string. The accepting tests cut the first path's data out of the result with path_data and
// reduce it to a box with bounds, so positions are checked within tolerances instead of against
// exact outlines. The refusing test wants an empty result and an error that opens with the given
// words. All of them share the one pair of faces built here on the first call.
const LetterFaces& faces() {
  static const LetterFaces f(VETRIK_SOURCE_DIR "/content/fonts/andika_bold.ttf",
                             VETRIK_SOURCE_DIR "/content/fonts/andika.ttf");
  return f;
}

struct Box {
  // Starts inside out, so the first point sets all four sides. With no points it stays that way,
  // and its width of -2e9 fails the width check instead of passing unnoticed.
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
};

// The bounds of every point of a path's data (the curves' control points included).
Box bounds(const std::string& d) {
  Box b;
  std::string cleaned = d;
  // Blanks the command letters so that only numbers remain: "M1 2L3 4Z" reads as 1 2 3 4. Any
  // other letter would stop the reading loop there and leave the later points out of the box.
  std::replace_if(cleaned.begin(), cleaned.end(), [](char c) { return c == 'M' || c == 'L' || c == 'C' || c == 'Z'; }, ' ');
  std::istringstream in(cleaned);
  double x, y;
  while (in >> x >> y) {
    // SVG's y grows downwards, so the top is the smallest y and the bottom the largest.
    b.left = std::min(b.left, x);
    b.right = std::max(b.right, x);
    b.top = std::min(b.top, y);
    b.bottom = std::max(b.bottom, y);
  }
  return b;
}

std::string path_data(const std::string& svg) {
  const auto at = svg.find("<path d=\"");
  if (at == std::string::npos) return {};
  // 9 is the length of the searched text, <path d=", so this is the first character of the data.
  const auto from = at + 9;
  return svg.substr(from, svg.find('"', from) - from);
}

TEST(RebusLetters, ATextLineBecomesTheOutlineOfItsLettersAndEveryOtherLineStays) {
  const std::string source =
      "<!-- a comment -->\n"
      "<svg width=\"400\" height=\"200\">\n"
      "  <circle cx=\"10\" cy=\"10\" r=\"5\"/>\n"
      "    <text x=\"200\" y=\"150\" font-size=\"100\" fill=\"#E53935\" text-anchor=\"middle\">ГАЗ</text>\n"
      "</svg>";
  std::string error;
  const std::string out = compose_letters(source, faces(), error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(out.find("<text"), std::string::npos);
  // Were no indented path found, the whole output would be compared and the check would fail; the
  // four spaces also pin the text line's own indentation.
  EXPECT_EQ(out.substr(0, out.find("    <path")),
            "<!-- a comment -->\n<svg width=\"400\" height=\"200\">\n  <circle cx=\"10\" cy=\"10\" r=\"5\"/>\n");
  EXPECT_NE(out.find("\" fill=\"#E53935\"/>\n</svg>"), std::string::npos) << out.substr(out.size() - 60);
  // Capitals standing on the baseline, centred on x, as tall as the face's capitals (about 0.7 of
  // the size), and as wide as three letters.
  const Box b = bounds(path_data(out));
  EXPECT_NEAR(b.bottom, 150, 2);
  EXPECT_NEAR(b.top, 150 - 70, 8);
  EXPECT_NEAR((b.left + b.right) / 2, 200, 6);
  // Three letters at size 100 between 150 and 240 wide means 50 to 80 each on average.
  EXPECT_GT(b.right - b.left, 150);
  EXPECT_LT(b.right - b.left, 240);
  // The same drawing gives the same file.
  EXPECT_EQ(compose_letters(source, faces(), error), out);
}

TEST(RebusLetters, TheAnchorTheWeightAndTheDefaultInkAreKept) {
  std::string error;
  // The attributes follow font-size directly, so a non-empty string must begin with a space.
  const auto one = [&](const std::string& attributes) {
    const std::string out = compose_letters("<text x=\"100\" y=\"100\" font-size=\"80\"" + attributes + ">Л</text>", faces(), error);
    EXPECT_EQ(error, "") << attributes;
    return out;
  };
  const std::string start = one("");
  const std::string end = one(" text-anchor=\"end\"");
  EXPECT_NE(start.find("fill=\"#2B3A55\""), std::string::npos);
  // Without text-anchor the letter begins at x = 100, give or take one unit; with "end" it
  // finishes there.
  EXPECT_GE(bounds(path_data(start)).left, 99);
  EXPECT_LE(bounds(path_data(end)).right, 101);
  const Box bold = bounds(path_data(start));
  const Box regular = bounds(path_data(one(" font-weight=\"normal\"")));
  EXPECT_NE(path_data(start), path_data(one(" font-weight=\"normal\"")));
  EXPECT_NEAR(bold.bottom, regular.bottom, 2);
}

TEST(RebusLetters, LinesItCannotSetAreRefusedWithTheirLine) {
  struct Case {
    const char* source;
    const char* error;
  };
  // In the unclosed x case the value runs on to the quote after y=, which leaves 1" where an
  // attribute should begin.
  const Case cases[] = {
      {"<svg>\n<text y=\"1\" font-size=\"10\">А</text>\n", "line 2: a <text> element needs x, y and font-size"},
      {"<text x=\"a\" y=\"1\" font-size=\"10\">А</text>", "line 1: x is \"a\", not a number"},
      {"<text x=\"1\" y=\"1\" font-size=\"0\">А</text>", "line 1: font-size must be above 0"},
      {"<text x=\"1\" y=\"1\" font-size=\"10\" transform=\"scale(2)\">А</text>",
       "line 1: a <text> element takes x, y, font-size, fill, text-anchor and font-weight, not transform"},
      {"<text x=\"1\" y=\"1\" font-size=\"10\" text-anchor=\"left\">А</text>",
       "line 1: text-anchor is \"left\", not start, middle or end"},
      {"<text x=\"1\" y=\"1\" font-size=\"10\" font-weight=\"700\">А</text>",
       "line 1: font-weight is \"700\", not bold or normal"},
      {"<text x=\"1\" y=\"1\" font-size=\"10\"> </text>", "line 1: a <text> element has no letters"},
      {"<text x=\"1\" y=\"1\" font-size=\"10\">&#1040;</text>", "line 1: the letters of a <text> element hold markup"},
      {"<text x=\"1\" y=\"1\" font-size=\"10\">А\n</text>", "line 1: a <text> element must end with </text> on its own line"},
      {"<text x=\"1 y=\"1\">А</text>", "line 1: an attribute is not written name=\"value\""},
      {"<g><text x=\"1\" y=\"1\" font-size=\"10\">А</text></g>", "line 1: a <text> element must start its own line"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(compose_letters(c.source, faces(), error), "") << c.source;
    // Searching back from position 0 can match only at the start, so the message may go on after
    // the expected words.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.source << "\n  " << error;
  }
}

}  // namespace
