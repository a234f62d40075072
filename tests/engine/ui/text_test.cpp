// The Text component: cached layout, derived labels, drawing at world positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace engine {
namespace {

using test::kPtSans;
using test::UiHarness;

// Real metrics that count how often a layout is computed (each layout asks the line height once).
class CountingMetrics : public TtfFontMetrics {
 public:
  using TtfFontMetrics::TtfFontMetrics;
  float line_height(const std::string& file, int size) override {
    ++layouts;
    return TtfFontMetrics::line_height(file, size);
  }
  int layouts = 0;
};

// A label that shows its text in capitals, as game labels replace what is drawn.
class ShoutingText : public Text {
 public:
  const std::string& text() const override {
    shown_ = "<";
    shown_ += Text::text();
    shown_ += '>';
    return shown_;
  }

 private:
  mutable std::string shown_;
};

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VETRIK_REQUIRE_FONT(kPtSans);
    h = std::make_unique<UiHarness>();
    h->engine.set_service<FontMetrics>(&counting);
    label_object = &h->rect_object("Label", {100, 50}, {400, 200});
    label = &label_object->add_component<Text>();
    label->set_text("aaa bbb ccc");
  }
  CountingMetrics counting{kPtSans};  // before the harness: it outlives the scene
  std::unique_ptr<UiHarness> h;
  SceneObject* label_object = nullptr;
  Text* label = nullptr;
};

TEST_F(TextTest, LayoutIsRecomputedOnlyWhenTextSettingsOrSizeChange) {
  const TextLayoutResult first = label->layout();
  label->layout();
  label->preferred_height();
  EXPECT_EQ(counting.layouts, 1);
  label->set_text("aaa bbb ccc");  // the same text
  label->layout();
  EXPECT_EQ(counting.layouts, 1);

  label->set_text("aaa bbb ccc ddd");
  label->layout();
  EXPECT_EQ(counting.layouts, 2);
  label->set_font_size(30);
  label->layout();
  EXPECT_EQ(counting.layouts, 3);
  label->set_alignment(TextAnchor::LowerRight);
  label->layout();
  EXPECT_EQ(counting.layouts, 4);
  label_object->set_rect_size({200, 200});
  label->layout();
  label->layout();
  EXPECT_EQ(counting.layouts, 5);
  // Moving or scaling the object changes nothing in its own space.
  label_object->set_local_position({0, 0});
  label_object->set_local_scale({2, 2});
  label->layout();
  EXPECT_EQ(counting.layouts, 5);
  EXPECT_EQ(first.lines.size(), 1u);
}

TEST_F(TextTest, PreferredHeightFollowsTheWidth) {
  const float lh = counting.TtfFontMetrics::line_height(kPtSans, 40);
  EXPECT_FLOAT_EQ(label->preferred_height(), lh);
  label->set_text("aaa aaa aaa");
  label_object->set_rect_size({counting.measure(kPtSans, 40, "aaa") + 2 * label->settings().inset + 1, 200});
  EXPECT_FLOAT_EQ(label->preferred_height(), 3 * lh);
  // Without a font the default font of the metrics is used; with one, its file.
  label->set_font(std::make_shared<Font>(test::kComfortaa));
  EXPECT_EQ(label->settings().font_file, test::kComfortaa);
}

TEST_F(TextTest, DerivedLabelsLayOutWhatTheyShow) {
  auto& shouting = h->rect_object("Shout", {}, {1000, 100}).add_component<ShoutingText>();
  shouting.set_text("hi");
  ASSERT_EQ(shouting.layout().lines.size(), 1u);
  EXPECT_EQ(shouting.layout().lines[0].text, "<hi>");
  // Candidate strings get the label's own layout.
  TextLayoutSettings narrow = shouting.settings();
  narrow.rect_size.x = counting.measure(kPtSans, 40, "aaa") + 2 * narrow.inset + 1;
  EXPECT_EQ(shouting.layout_of("aaa aaa", narrow).lines.size(), 2u);
  EXPECT_EQ(shouting.layout_of("aaa aaa", shouting.settings()).lines.size(), 1u);
}

TEST_F(TextTest, EmitsLinesAtTheirWorldPositions) {
  // Rect 400 x 200 centred at (100, 50), scaled twice: the rect's top-left is at world (-300, 250).
  label_object->set_local_scale({2, 2});
  label->set_text("aaa\nbb");
  label->set_color(Color{1, 0, 0, 1});
  label->set_alignment(TextAnchor::UpperRight);
  DrawList list;
  DrawState state;
  state.alpha = 0.5f;
  label->emit(list, state);
  ASSERT_EQ(list.items().size(), 1u);
  const DrawItem& item = list.items()[0];
  const float lh = counting.TtfFontMetrics::line_height(kPtSans, 40);
  const float w = counting.measure(kPtSans, 40, "bb");
  EXPECT_EQ(item.kind, DrawKind::Text);
  EXPECT_EQ(item.font, kPtSans);
  EXPECT_FLOAT_EQ(item.font_size, 80);
  EXPECT_FLOAT_EQ(item.line_height, 2 * lh);
  EXPECT_FLOAT_EQ(item.color.a, 0.5f);
  ASSERT_EQ(item.lines.size(), 2u);
  EXPECT_EQ(item.lines[1].text, "bb");
  EXPECT_FLOAT_EQ(item.lines[1].width, 2 * w);
  // A label keeps a tenth of its font size free at its side edges.
  EXPECT_FLOAT_EQ(label->settings().inset, 4);
  EXPECT_FLOAT_EQ(item.lines[1].origin.x, -300 + 2 * (400 - 4 - w));
  EXPECT_FLOAT_EQ(item.lines[1].origin.y, 250 - 2 * lh);
}

// Typed out towards its whole text, a centred label draws each start of it on the whole's lines and
// at their places, cut after the last typed character, and lays the whole out only once.
TEST_F(TextTest, AGrowingTextIsCutFromTheLayoutOfItsWholeText) {
  const std::string whole = "aaa bbb cccc dd";
  label->set_alignment(TextAnchor::MiddleCenter);
  label_object->set_rect_size({counting.measure(kPtSans, 40, "aaa bbb") + 2 * label->settings().inset + 1, 200});
  const TextLayoutResult full = label->layout_of(whole, label->settings());
  ASSERT_EQ(full.lines.size(), 2u);
  label->set_whole_text(whole);

  struct Case {
    const char* typed;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"aaa b", {"aaa b"}},
      {"aaa bbb ", {"aaa bbb"}},
      {"aaa bbb c", {"aaa bbb", "c"}},
      {"aaa bbb cccc dd", {"aaa bbb", "cccc dd"}},
  };
  counting.layouts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    label->set_text(c.typed);
    const TextLayoutResult& l = label->layout();
    ASSERT_EQ(l.lines.size(), c.lines.size());
    EXPECT_EQ(l.visible_lines, c.lines.size());
    EXPECT_FLOAT_EQ(l.preferred_height, full.preferred_height);
    for (std::size_t i = 0; i < l.lines.size(); ++i) {
      EXPECT_EQ(l.lines[i].text, c.lines[i]);
      EXPECT_EQ(l.lines[i].first_char, full.lines[i].first_char);
      EXPECT_EQ(l.lines[i].position, full.lines[i].position);
      EXPECT_FLOAT_EQ(l.lines[i].width, counting.measure(kPtSans, 40, c.lines[i]));
    }
    DrawList list;
    label->emit(list, DrawState{});
    ASSERT_EQ(list.items().size(), c.lines.empty() ? 0u : 1u);
    if (!c.lines.empty()) {
      EXPECT_EQ(list.items()[0].lines.size(), c.lines.size());
    }
  }
  EXPECT_EQ(counting.layouts, 1);

  // A text that is not the start of the whole, or a label with no whole, is laid out by itself.
  for (const std::string& other_whole : {whole, std::string()}) {
    label->set_whole_text(other_whole);
    label->set_text(other_whole.empty() ? "aaa b" : "aaa x");
    const TextLayoutResult own = label->layout_of(label->text(), label->settings());
    ASSERT_EQ(label->layout().lines.size(), 1u);
    EXPECT_EQ(label->layout().lines[0].position, own.lines[0].position);
    EXPECT_NE(label->layout().lines[0].position, full.lines[0].position);
  }
}

TEST_F(TextTest, WithoutFontMetricsTheLayoutIsEmptyAndNothingIsDrawn) {
  h->engine.set_service<FontMetrics>(nullptr);
  EXPECT_TRUE(label->layout().lines.empty());
  EXPECT_FLOAT_EQ(label->preferred_height(), 0);
  DrawList list;
  label->emit(list, DrawState{});
  EXPECT_TRUE(list.items().empty());
  // Back with metrics, the layout is computed again.
  h->engine.set_service<FontMetrics>(&counting);
  EXPECT_EQ(label->layout().lines.size(), 1u);
}

TEST_F(TextTest, TruncatedLinesAreNotDrawn) {
  label->set_text("a\nb\nc");
  label->set_vertical_overflow(VerticalOverflow::Truncate);
  label_object->set_rect_size({400, 2.5f * counting.TtfFontMetrics::line_height(kPtSans, 40)});
  DrawList list;
  label->emit(list, DrawState{});
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].lines.size(), 2u);
}

}  // namespace
}  // namespace engine
