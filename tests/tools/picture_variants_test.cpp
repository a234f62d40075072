// The two variants of one drawing: what each keeps, and sources the tool refuses with their line.
#include <gtest/gtest.h>

#include <string>

#include "tools/pictures/picture_variants.h"

namespace {

using vetrik::tools::picture_variant;

TEST(PictureVariants, EachVariantKeepsTheSharedLinesAndItsOwnElementsUnmarked) {
  const std::string source =
      "<svg>\n"
      "  <rect id=\"both\"/>\n"
      "  <circle data-only=\"left\" r=\"1\"/>\n"
      "  <g data-only=\"right\">\n"
      "    <g><path d=\"M0 0\"/></g>\n"
      "    <rect id=\"inner\"/>\n"
      "  </g>\n"
      "  <rect id=\"after\"/>\n"
      "</svg>\n";
  std::string error;
  // The dropped group holds a nested <g> that opens and closes on one line. Ending the cut at that
  // first </g> would leave the inner rect and a stray </g> behind.
  EXPECT_EQ(picture_variant(source, "left", error),
            "<svg>\n  <rect id=\"both\"/>\n  <circle r=\"1\"/>\n  <rect id=\"after\"/>\n</svg>\n");
  // The marker goes together with the space before it, and the circle takes its whole line with
  // it, so no blank line stays.
  EXPECT_EQ(picture_variant(source, "right", error),
            "<svg>\n  <rect id=\"both\"/>\n  <g>\n    <g><path d=\"M0 0\"/></g>\n    <rect id=\"inner\"/>\n  </g>\n"
            "  <rect id=\"after\"/>\n</svg>\n");
  EXPECT_EQ(error, "");
}

TEST(PictureVariants, SourcesItCannotSplitAreRefusedWithTheirLine) {
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {"<svg>\n<rect data-only=\"middle\"/>\n</svg>\n", "line 2: data-only is \"middle\", not left or right"},
      {"<svg>\n<rect data-only=\"left/>\n", "line 2: data-only has no closing quote"},
      {"<svg>\n<path data-only=\"left\"\n d=\"M0 0\"/>\n</svg>\n",
       "line 2: an element drawn in one variant only must end on its own line, or be a <g>"},
      {"<svg>\n<g data-only=\"right\">\n<rect/>\n</svg>\n", "line 4: a <g> with data-only is never closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    std::string error;
    EXPECT_EQ(picture_variant(c.source, "left", error), "");
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
