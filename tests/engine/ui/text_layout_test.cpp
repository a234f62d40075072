// Line layout on the real PT Sans font: breaking, hanging spaces, line feeds, long words, Cyrillic,
// alignment and heights.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "ui_test_support.h"

namespace engine {
namespace {

using test::kPtSans;

struct LineView {
  std::size_t first;
  std::string text;
  bool operator==(const LineView&) const = default;
};
void PrintTo(const LineView& l, std::ostream* os) { *os << "{" << l.first << ", \"" << l.text << "\"}"; }

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { VETRIK_REQUIRE_FONT(kPtSans); }

  float width(std::string_view s) { return metrics.measure(kPtSans, 40, s); }

  TextLayoutResult run(std::string_view text, float rect_width, float rect_height = 1000) {
    TextLayoutSettings s = settings;
    s.rect_size = {rect_width, rect_height};
    return layout(text, s, metrics);
  }
  std::vector<LineView> lines(std::string_view text, float rect_width) {
    std::vector<LineView> out;
    for (const TextLine& l : run(text, rect_width).lines) out.push_back({l.first_char, l.text});
    return out;
  }

  TtfFontMetrics metrics{kPtSans};
  TextLayoutSettings settings = [] {
    TextLayoutSettings s;
    s.font_file = kPtSans;
    return s;
  }();
};

TEST_F(TextLayoutTest, BreaksAtSpacesWithinTheWidth) {
  const float w = width("aaa bbb") + 1;
  EXPECT_THAT(lines("aaa bbb ccc ddd", w), ::testing::ElementsAre(LineView{0, "aaa bbb"}, LineView{8, "ccc ddd"}));
  // Exactly the width of the first two words still fits.
  EXPECT_THAT(lines("aaa bbb ccc", width("aaa bbb")), ::testing::ElementsAre(LineView{0, "aaa bbb"}, LineView{8, "ccc"}));
  // A width that fits everything gives one line.
  EXPECT_THAT(lines("aaa bbb ccc", 2000), ::testing::ElementsAre(LineView{0, "aaa bbb ccc"}));
}

TEST_F(TextLayoutTest, SpacesAtABreakHangAndDoNotCountTowardTheWidth) {
  // Three spaces after "aaa bbb" would not fit, yet they stay on the first line.
  const TextLayoutResult r = run("aaa bbb   ccc", width("aaa bbb"));
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].text, "aaa bbb");
  EXPECT_EQ(r.lines[0].char_count, 10u);
  EXPECT_FLOAT_EQ(r.lines[0].width, width("aaa bbb"));
  EXPECT_EQ(r.lines[1].first_char, 10u);
  EXPECT_EQ(r.lines[1].text, "ccc");
  // Trailing spaces of the text and before a line feed hang too.
  const TextLayoutResult t = run("aaa  \nbb  ", 2000);
  ASSERT_EQ(t.lines.size(), 2u);
  EXPECT_FLOAT_EQ(t.lines[0].width, width("aaa"));
  EXPECT_EQ(t.lines[0].char_count, 6u);
  EXPECT_EQ(t.lines[1].text, "bb");
  EXPECT_EQ(t.lines[1].char_count, 4u);
  // Spaces that open a paragraph are kept: they are not at a break.
  EXPECT_THAT(lines("  aa", 2000), ::testing::ElementsAre(LineView{0, "  aa"}));
}

TEST_F(TextLayoutTest, LineFeedsAlwaysEndTheirLine) {
  EXPECT_THAT(lines("ab\ncd", 2000), ::testing::ElementsAre(LineView{0, "ab"}, LineView{3, "cd"}));
  // A final line feed leaves an empty last line; an empty line between two feeds is a line.
  EXPECT_THAT(lines("ab\n\ncd\n", 2000), ::testing::ElementsAre(LineView{0, "ab"}, LineView{3, ""}, LineView{4, "cd"},
                                                                LineView{7, ""}));
  // Wrapping and feeds together: the feed ends the wrapped paragraph's last line.
  EXPECT_THAT(lines("aaa aaa\nccc", width("aaa") + 1),
              ::testing::ElementsAre(LineView{0, "aaa"}, LineView{4, "aaa"}, LineView{8, "ccc"}));
  const TextLayoutResult r = run("ab\ncd", 2000);
  EXPECT_EQ(r.lines[0].char_count, 3u);  // the feed belongs to the line it ends
}

TEST_F(TextLayoutTest, AWordWiderThanTheRectBreaksBetweenCharacters) {
  // Digits have equal advances in PT Sans: 4.5 digits' room holds 4.
  const float digit = width("0");
  ASSERT_FLOAT_EQ(width("0000"), 4 * digit);
  EXPECT_THAT(lines("0000000000", 4.5f * digit),
              ::testing::ElementsAre(LineView{0, "0000"}, LineView{4, "0000"}, LineView{8, "00"}));
  // A long word after a short one first moves to its own line.
  EXPECT_THAT(lines("00 0000000", 4.5f * digit),
              ::testing::ElementsAre(LineView{0, "00"}, LineView{3, "0000"}, LineView{7, "000"}));
  // Even a rect narrower than one character takes one character per line.
  EXPECT_THAT(lines("000", 1), ::testing::ElementsAre(LineView{0, "0"}, LineView{1, "0"}, LineView{2, "0"}));
}

TEST_F(TextLayoutTest, CyrillicIndicesCountCharactersNotBytes) {
  const std::string text = "Съешь же ещё этих мягких булок";
  const TextLayoutResult r = run(text, width("Съешь же ещё") + 1);
  ASSERT_GE(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].text, "Съешь же ещё");
  EXPECT_EQ(r.lines[1].first_char, 13u);
  EXPECT_EQ(r.lines[1].text.substr(0, utf8_offset(r.lines[1].text, 4)), "этих");
  // The lines' characters cover the whole text in order.
  std::size_t next = 0;
  for (const TextLine& l : r.lines) {
    EXPECT_EQ(l.first_char, next);
    EXPECT_EQ(std::string(utf8_substr(text, l.first_char, utf8_length(l.text))), l.text);
    next += l.char_count;
  }
  EXPECT_EQ(next, utf8_length(text));
  EXPECT_FLOAT_EQ(r.lines[0].width, width("Съешь же ещё"));
}

TEST_F(TextLayoutTest, OverflowWrappingBreaksOnlyAtLineFeeds) {
  settings.horizontal_wrap = HorizontalWrap::Overflow;
  const TextLayoutResult r = run("aaa bbb ccc\nddd  ", 10);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].text, "aaa bbb ccc");
  EXPECT_FLOAT_EQ(r.lines[0].width, width("aaa bbb ccc"));
  EXPECT_EQ(r.lines[1].first_char, 12u);
  EXPECT_EQ(r.lines[1].text, "ddd");
  EXPECT_FLOAT_EQ(r.preferred_width, width("aaa bbb ccc"));
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRect) {
  const float lh = metrics.line_height(kPtSans, 40);
  const float w = width("abc");
  struct Case {
    TextAnchor anchor;
    float x, y;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},
      {TextAnchor::UpperCenter, (1000 - w) / 2, 0},
      {TextAnchor::UpperRight, 1000 - w, 0},
      {TextAnchor::MiddleLeft, 0, (500 - lh) / 2},
      {TextAnchor::MiddleCenter, (1000 - w) / 2, (500 - lh) / 2},
      {TextAnchor::MiddleRight, 1000 - w, (500 - lh) / 2},
      {TextAnchor::LowerLeft, 0, 500 - lh},
      {TextAnchor::LowerCenter, (1000 - w) / 2, 500 - lh},
      {TextAnchor::LowerRight, 1000 - w, 500 - lh},
  };
  for (const Case& c : cases) {
    settings.alignment = c.anchor;
    const TextLayoutResult r = run("abc", 1000, 500);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_FLOAT_EQ(r.lines[0].position.x, c.x) << enum_names(c.anchor)[static_cast<int>(c.anchor)];
    EXPECT_FLOAT_EQ(r.lines[0].position.y, c.y) << enum_names(c.anchor)[static_cast<int>(c.anchor)];
  }
  // Each line of a block is aligned on its own; the block as a whole is centred vertically.
  settings.alignment = TextAnchor::MiddleRight;
  const TextLayoutResult r = run("a\nabc", 1000, 500);
  EXPECT_FLOAT_EQ(r.lines[0].position.x, 1000 - width("a"));
  EXPECT_FLOAT_EQ(r.lines[1].position.x, 1000 - w);
  EXPECT_FLOAT_EQ(r.lines[0].position.y, (500 - 2 * lh) / 2);
  EXPECT_FLOAT_EQ(r.lines[1].position.y, (500 - 2 * lh) / 2 + lh);
}

TEST_F(TextLayoutTest, AnInsetKeepsEveryLineOffTheRectsSideEdges) {
  settings.inset = 10;
  // The words wrap within the width between the insets: exactly that much still fits, less does not.
  const float w = width("aaa bbb");
  EXPECT_THAT(lines("aaa bbb ccc", w + 20), ::testing::ElementsAre(LineView{0, "aaa bbb"}, LineView{8, "ccc"}));
  EXPECT_THAT(lines("aaa bbb", w + 19), ::testing::ElementsAre(LineView{0, "aaa"}, LineView{4, "bbb"}));
  const float abc = width("abc");
  const std::pair<TextAnchor, float> cases[] = {
      {TextAnchor::UpperLeft, 10}, {TextAnchor::MiddleCenter, (1000 - abc) / 2}, {TextAnchor::LowerRight, 990 - abc}};
  for (const auto& [anchor, x] : cases) {
    settings.alignment = anchor;
    EXPECT_FLOAT_EQ(run("abc", 1000, 500).lines[0].position.x, x) << enum_names(anchor)[static_cast<int>(anchor)];
  }
}

TEST_F(TextLayoutTest, PreferredHeightCoversEveryLine) {
  const float lh = metrics.line_height(kPtSans, 40);
  ASSERT_GT(lh, 40);
  EXPECT_FLOAT_EQ(run("a\nb\nc", 1000).preferred_height, 3 * lh);
  EXPECT_FLOAT_EQ(run("", 1000).preferred_height, 0);
  EXPECT_TRUE(run("", 1000).lines.empty());
  settings.line_spacing = 1.5f;
  const TextLayoutResult r = run("a\nb\nc", 1000);
  EXPECT_FLOAT_EQ(r.preferred_height, lh + 2 * 1.5f * lh);
  EXPECT_FLOAT_EQ(r.lines[2].position.y, 2 * 1.5f * lh);
  // A bigger font needs more room for the same text.
  settings.line_spacing = 1;
  settings.size = 80;
  EXPECT_GT(run("a\nb\nc", 1000).preferred_height, 5 * lh);
}

TEST_F(TextLayoutTest, TruncationShowsOnlyLinesThatFitEntirely) {
  const float lh = metrics.line_height(kPtSans, 40);
  settings.vertical_overflow = VerticalOverflow::Truncate;
  settings.alignment = TextAnchor::LowerLeft;
  const TextLayoutResult r = run("a\nb\nc\nd", 1000, 2.5f * lh);
  EXPECT_EQ(r.lines.size(), 4u);
  EXPECT_EQ(r.visible_lines, 2u);
  EXPECT_TRUE(r.truncated());
  EXPECT_FLOAT_EQ(r.preferred_height, 4 * lh);
  // The shown block is what the alignment places.
  EXPECT_FLOAT_EQ(r.lines[0].position.y, 0.5f * lh);
  settings.vertical_overflow = VerticalOverflow::Overflow;
  EXPECT_EQ(run("a\nb\nc\nd", 1000, 2.5f * lh).visible_lines, 4u);
}

TEST_F(TextLayoutTest, AnEmptyFontNameUsesTheDefaultFontAndAMissingFileMeasuresNothing) {
  settings.font_file = "";
  EXPECT_THAT(lines("aaa bbb ccc", width("aaa bbb")), ::testing::ElementsAre(LineView{0, "aaa bbb"}, LineView{8, "ccc"}));
  TtfFontMetrics missing;
  settings.font_file = "/nonexistent/font.ttf";
  const TextLayoutResult r = layout("abc", settings, missing);
  EXPECT_FLOAT_EQ(r.preferred_width, 0);
  EXPECT_THAT(missing.last_error(), ::testing::HasSubstr("/nonexistent/font.ttf"));
}

}  // namespace
}  // namespace engine
