// The justified label on the real default font: what it widens and what it leaves, that every
// widened line still fits on one line and could take no more, how the extra spaces spread, and
// when it computes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/application_controller.h"
#include "games/register_game_types.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/utf8.h"
#include "level/text_justified.h"
#include "platform/headless/harness.h"

namespace {

using vetrik::TextJustified;

// Splits bytewise, which works for Cyrillic because no byte of a multi-byte UTF-8 character equals
// a space or a line feed. Runs of separators and blank lines give no empty words, so two texts
// that differ only in spacing give equal lists: "a  b\n\nc" and "a b c" both give a, b, c.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// The text of line i of a layout, its hanging spaces and line feed included.
std::string piece(const std::string& text, const engine::TextLayoutResult& l, std::size_t i) {
  // Lines record where they start in characters, while substr counts bytes, so the index has to be
  // converted first: in Cyrillic text the two differ after the first letter.
  const std::size_t from = engine::utf8_offset(text, l.lines[i].first_char);
  // A line runs up to the start of the next one, not to its last visible letter. That keeps its
  // trailing spaces and line feed in the piece, which check needs to see paragraph ends and the
  // hanging space.
  const std::size_t to = i + 1 < l.lines.size() ? engine::utf8_offset(text, l.lines[i + 1].first_char) : text.size();
  return text.substr(from, to - from);
}

// The lengths of the runs of spaces between the words of a line.
std::vector<int> gaps_of(const std::string& line) {
  // Spaces before the first word and after the last are not gaps: "a  b c " gives 2 and 1. An
  // empty line, or one with a single word, gives an empty list.
  std::vector<int> gaps;
  std::size_t pos = line.find_first_not_of(' ');
  while (pos != std::string::npos) {
    const std::size_t space = line.find(' ', pos);
    if (space == std::string::npos) break;
    const std::size_t next = line.find_first_not_of(' ', space);
    // A run of spaces with no word after it is the hanging end of the line, so it is dropped
    // rather than counted.
    if (next == std::string::npos) break;
    gaps.push_back(static_cast<int>(next - space));
    pos = next;
  }
  return gaps;
}

// GoogleTest builds this fixture anew for each test, so each starts with its own scene, an unread
// label and a justification count of zero. The label is 700 wide with font size 36; tests that
// need another width resize it themselves.
class TextJustifiedTest : public ::testing::Test {
 protected:
  TextJustifiedTest() : h(options()) {
    vetrik::ApplicationController::Reset();
    engine::Scene& scene = h.new_scene();
    scene.create_object("MainCamera").add_component<engine::Camera>().set_orthographic_size(540);
    engine::SceneObject& o = scene.create_object("Label");
    o.set_rect_size({700, 900});
    label = &o.add_component<TextJustified>();
    label->set_font_size(36);
    // A fresh component has this off, as the last test checks, so the fixture has to switch it on.
    label->m_Justified = true;
  }
  // Evaluated as the argument of the harness's constructor, so the game types are registered
  // before the harness exists. It runs again for each test, so registration must tolerate being
  // repeated within one process.
  static engine::HarnessOptions options() {
    vetrik::register_game_types();
    return {};
  }

  // The qualified call takes the settings of the Text base class, as check does, so both measure
  // under the same rules at the label's current size.
  int lines_of(const std::string& text) const {
    return static_cast<int>(label->layout_of(text, label->Text::settings()).lines.size());
  }

  // Counts the kinds of line that check met, so the caller can demand that a case really reached
  // them; otherwise a text with nothing to widen would pass. A line adds to at most one count, and
  // the last line of the text to none.
  struct Seen {
    int widened = 0, one_word = 0, paragraph_ends = 0;
  };
  // Checks every line of the justified text against the raw text's own layout.
  Seen check(const std::string& raw) {
    Seen seen;
    const engine::TextLayoutSettings s = label->Text::settings();
    // This read is what triggers the justification, so the label's width and raw text must be set
    // before check is called.
    const std::string justified = label->text();
    const engine::TextLayoutResult raw_layout = label->layout_of(raw, s);
    const engine::TextLayoutResult layout = label->layout_of(justified, s);
    EXPECT_EQ(words_of(justified), words_of(raw));
    EXPECT_EQ(layout.lines.size(), raw_layout.lines.size()) << justified;
    // The loop uses one index for both layouts, so unequal line counts must stop here. The counts
    // returned are then all zero.
    if (layout.lines.size() != raw_layout.lines.size()) return seen;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const std::string before = piece(raw, raw_layout, i);
      const std::string after = piece(justified, layout, i);
      SCOPED_TRACE("line " + std::to_string(i) + ": \"" + after + "\"");
      EXPECT_EQ(words_of(after), words_of(before));
      const bool last = i + 1 == layout.lines.size();
      // The piece still holds its line feed, so a blank line is "\n" and counts as a paragraph end
      // too. Two paragraphs with a blank line between them therefore give two.
      const bool ends_paragraph = !before.empty() && before.back() == '\n';
      const bool one_word = words_of(before).size() < 2;
      seen.paragraph_ends += !last && ends_paragraph;
      seen.one_word += !last && !ends_paragraph && one_word;
      // These lines must come back byte for byte, with any uneven runs of spaces from the raw text
      // kept.
      if (last || ends_paragraph || one_word) {
        EXPECT_EQ(after, before);
        continue;
      }
      ++seen.widened;
      // One trailing space, which hangs; the gaps are N or N + 1 spaces.
      if (after.size() < 2) {
        // Leaves before the index size() - 2 below, which would wrap around for a shorter string.
        ADD_FAILURE() << "a widened line is at least a word and a space";
        continue;
      }
      EXPECT_EQ(after.back(), ' ');
      EXPECT_NE(after[after.size() - 2], ' ');
      const std::vector<int> gaps = gaps_of(after);
      // The minimum of an empty list must not be dereferenced, so a line without gaps ends its
      // checks here.
      if (gaps.empty()) {
        ADD_FAILURE() << "a widened line has gaps";
        continue;
      }
      // The smallest gap is taken as N, the spacing that each gap of the line has at least. Gaps
      // of 2, 3, 2 give N = 2 and pass; 2, 4, 2 fail the upper bound of 3.
      const int n = *std::min_element(gaps.begin(), gaps.end());
      EXPECT_GE(n, 1);
      EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), n + 1);
      // It still lays out on one line, and is as wide as can be: one more space breaks it.
      EXPECT_EQ(lines_of(after), 1);
      std::string wider = after;
      // Adds the one space to the first gap: "a  b c " becomes "a   b c ".
      wider.insert(wider.find(' '), 1, ' ');
      EXPECT_EQ(lines_of(wider), 2);
      // N must also be the largest even spacing: with N + 1 spaces in each gap the line has to
      // break. The added space stands for the hanging one that words_of drops.
      EXPECT_EQ(lines_of(TextJustified::GenerateSentenceWithSpace(words_of(after), n + 1) + " "), 2);
    }
    return seen;
  }

  engine::Harness h;
  TextJustified* label = nullptr;
};

// The counts are lower bounds, not exact numbers, because where lines break depends on the font's
// metrics.
struct JustifyCase {
  const char* name;
  float width;
  std::string text;
  int min_widened, min_one_word, min_paragraph_ends;
};

TEST_F(TextJustifiedTest, WidensEveryLineButLastOnesAndOneWordLines) {
  const std::vector<JustifyCase> cases = {
      {"cyrillic paragraphs", 700,
       "Природный газ приходит в наши дома по трубам из далёких месторождений. На нём варят суп, "
       "греют воду и согревают дома долгой зимой.\nГаз невидим, поэтому в него добавляют запах: "
       "почуял — скажи взрослым! Соедини атомы так, чтобы получилась молекула газа.",
       3, 0, 1},
      {"runs of spaces", 700,
       "Каждая    линия соединяет   два атома,  а лишняя     линия считается ошибкой. Когда  молекула "
       "готова,   Ветрик расскажет,    из чего она состоит, а потом     начнётся следующая игра.",
       2, 0, 0},
      {"one-word lines", 330,
       "Газораспределительная станция снижает давление. Электрогазосварщик чинит трубу газопровода.", 1, 1,
       0},
      {"latin", 600,
       "The quick brown fox jumps over the lazy dog while the gas flows quietly through long pipes "
       "under the fields and rivers to every home.",
       2, 0, 0},
      {"blank lines between paragraphs", 700,
       "Найди на карте все регионы, через которые проходит газопровод, и нажми на каждый из них.\n\n"
       "Две ошибки начинают игру заново.",
       1, 0, 2},
  };
  for (const JustifyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one label. The new width has to be in place before check reads the text,
    // since a later change of size alone would not justify it again.
    label->object().set_rect_size({c.width, 900});
    label->set_text(c.text);
    const Seen seen = check(c.text);
    EXPECT_GE(seen.widened, c.min_widened);
    EXPECT_GE(seen.one_word, c.min_one_word);
    EXPECT_GE(seen.paragraph_ends, c.min_paragraph_ends);
  }
}

// Calls the helpers directly, without layout or font, so the expected strings are exact. The step
// is the number of gaps divided by the extra spaces, and its rounded multiples say which gaps,
// counted from 1, get one more. A single extra space is the exception: the step for six words
// would be 5, the last gap, yet the first one is widened.
TEST_F(TextJustifiedTest, TheSpacingHelpersSpreadTheExtraSpacesEvenly) {
  const std::vector<std::string> six = {"a", "b", "c", "d", "e", "f"};
  const std::vector<std::string> four = {"a", "b", "c", "d"};
  const std::vector<std::string> two = {"a", "b"};
  struct Case {
    // Points at the word lists above, which must outlive the table.
    const std::vector<std::string>* words;
    int space_count, extra;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {&six, 1, 0, "a b c d e f"},
      {&six, 2, 0, "a  b  c  d  e  f"},
      {&six, 0, 0, "abcdef"},
      {&six, -1, 0, "abcdef"},
      // One extra space widens the first gap, also when there are no spaces at all.
      {&six, 2, 1, "a   b  c  d  e  f"},
      {&six, 0, 1, "a bcdef"},
      // Five gaps, step 2.5: the first mark rounds to 2 (halves go to the even neighbour), then 5.
      {&six, 1, 2, "a b  c d e  f"},
      // Step 5/3: the marks 1.67, 3.33 and 5 round to 2, 3 and 5.
      {&six, 1, 3, "a b  c  d e  f"},
      // As many extra spaces as gaps widen every gap.
      {&six, 2, 5, "a   b   c   d   e   f"},
      // Three gaps, step 1.5: rounds to 2 (even), then 3.
      {&four, 1, 2, "a b  c  d"},
      // One gap, step 0.5: rounds to 0, so no gap is widened.
      {&two, 1, 2, "a b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.words->size()) + " words, " + std::to_string(c.space_count) + " spaces, " +
                 std::to_string(c.extra) + " extra");
    EXPECT_EQ(TextJustified::GenerateSentenceWithExtraSpaces(*c.words, c.space_count, c.extra), c.expected);
    // With nothing extra to spread, both helpers must give the same sentence.
    if (c.extra == 0) {
      EXPECT_EQ(TextJustified::GenerateSentenceWithSpace(*c.words, c.space_count), c.expected);
    }
  }
  // A single word has no gap, so the requested spaces appear nowhere, not even at the end; an
  // empty list gives an empty string instead of failing.
  EXPECT_EQ(TextJustified::GenerateSentenceWithSpace({"слово"}, 3), "слово");
  EXPECT_EQ(TextJustified::GenerateSentenceWithSpace({}, 3), "");
  EXPECT_EQ(TextJustified::GenerateSentenceWithExtraSpaces({"слово"}, 1, 1), "слово");
  EXPECT_EQ(TextJustified::GenerateSentenceWithExtraSpaces({}, 1, 2), "");
}

TEST_F(TextJustifiedTest, ALineThatCannotEvenTakeSingleSpacesStaysAsItIs) {
  label->StartJustification();
  label->object().set_rect_size({120, 900});
  label->StartJustification();
  // The line comes back whole, trailing space included, rather than shortened or with its words
  // joined.
  EXPECT_EQ(label->FillLine("Природный газ приходит "), "Природный газ приходит ");
  EXPECT_EQ(label->FillLine("газ"), "газ");
}

TEST_F(TextJustifiedTest, WithoutJustifyingTheLabelShowsAndDrawsItsRawText) {
  const std::string raw = "Газ   невидим, поэтому в него добавляют запах: почуял — скажи взрослым! Соедини "
                          "атомы так, чтобы получилась молекула газа.";
  label->m_Justified = false;
  label->set_text(raw);
  EXPECT_EQ(label->text(), raw);
  // The count is still zero although the text has just been read, so reading with the flag off
  // does no justification work.
  EXPECT_EQ(label->justification_count(), 0);
  h.step();
  const auto items = h.draw_list().items();
  // The label is the only text the fixture puts in the scene, so the first text item is the
  // label's.
  auto text_item = std::find_if(items.begin(), items.end(), [](const engine::DrawItem& i) { return i.kind == engine::DrawKind::Text; });
  ASSERT_NE(text_item, items.end());
  EXPECT_EQ(text_item->lines.front().text, label->layout_of(raw, label->Text::settings()).lines.front().text);
  // The three spaces of the raw text survive into the drawing, neither collapsed nor spread.
  EXPECT_NE(text_item->lines.front().text.find("Газ   невидим"), std::string::npos);
}

TEST_F(TextJustifiedTest, DrawingShowsTheJustifiedText) {
  const std::string raw = "Природный газ приходит в наши дома по трубам из далёких месторождений. На нём варят "
                          "суп, греют воду и согревают дома долгой зимой.";
  label->set_text(raw);
  // Nothing has read the text yet, so drawing the frame must itself bring about the justification.
  h.step();
  const auto items = h.draw_list().items();
  auto text_item = std::find_if(items.begin(), items.end(), [](const engine::DrawItem& i) { return i.kind == engine::DrawKind::Text; });
  ASSERT_NE(text_item, items.end());
  const engine::TextLayoutResult justified = label->layout_of(label->justified_text(), label->Text::settings());
  ASSERT_EQ(text_item->lines.size(), justified.lines.size());
  // With a single line, the first would also be the last, which stays as it is, and the checks
  // below would prove nothing.
  ASSERT_GE(justified.lines.size(), 2u);
  for (std::size_t i = 0; i < justified.lines.size(); ++i) EXPECT_EQ(text_item->lines[i].text, justified.lines[i].text);
  // The raw text has single spaces only, so a double one can come only from widening.
  EXPECT_NE(text_item->lines.front().text.find("  "), std::string::npos);
  // The widened first line reaches nearly the whole width, where the raw one fell short of it.
  const float raw_width = label->layout_of(raw, label->Text::settings()).lines.front().width;
  EXPECT_GT(text_item->lines.front().width, raw_width);
}

TEST_F(TextJustifiedTest, ItComputesOncePerChangeOfTheRawText) {
  const std::string raw = "Природный газ приходит в наши дома по трубам из далёких месторождений. На нём варят "
                          "суп, греют воду и согревают дома долгой зимой.";
  label->set_text(raw);
  EXPECT_EQ(label->justification_count(), 0);  // writing never justifies
  const std::string first = label->text();
  EXPECT_EQ(label->justification_count(), 1);
  EXPECT_EQ(label->last_justified_text(), raw);
  EXPECT_EQ(label->text(), first);
  label->layout();
  h.step();
  EXPECT_EQ(label->justification_count(), 1);

  // A change of size alone keeps the text justified for the old width.
  label->object().set_rect_size({500, 900});
  EXPECT_EQ(label->text(), first);
  // Writing the same text again does not make the result stale, even though the width is now 500:
  // what counts is whether the raw text differs from the one last justified.
  label->set_text(raw);
  EXPECT_EQ(label->text(), first);
  EXPECT_EQ(label->justification_count(), 1);

  // A new text is justified at the next read, for the width of that moment, and the label's cached
  // layout follows it.
  label->set_text("Две ошибки начинают игру заново, так что будь внимателен и не торопись с ответом.");
  EXPECT_EQ(label->justification_count(), 1);
  // Here layout() is the first to ask for the new text, so it must justify before it lays out,
  // just as text() does.
  const std::string drawn_first_line = label->layout().lines.front().text;
  EXPECT_EQ(label->justification_count(), 2);
  EXPECT_EQ(drawn_first_line, label->layout_of(label->justified_text(), label->Text::settings()).lines.front().text);
  // Searching backwards from position 0 can match only there, so this tests that the line starts
  // with the word.
  EXPECT_EQ(label->layout().lines.front().text.rfind("Две", 0), 0u);
  EXPECT_NE(label->layout().lines.front().text.find("  "), std::string::npos);

  label->set_text("");
  EXPECT_EQ(label->text(), "");
  EXPECT_TRUE(label->layout().lines.empty());
}

// Looks the type up by name in the global registry, which the fixture's constructor has filled;
// the label itself is not used. Fields of the base type must be found through the derived one.
TEST_F(TextJustifiedTest, ScenesWriteItAsAText) {
  const engine::TypeInfo* info = engine::TypeRegistry::global().find("TextJustified");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->is_a("Text"));
  for (const char* field : {"_text", "_fontSize", "_font", "_color", "m_Justified"}) EXPECT_NE(info->field(field), nullptr) << field;
  auto made = info->instantiate();
  // Only a view of the instance: made owns it and must stay alive while fresh is used.
  auto* fresh = dynamic_cast<TextJustified*>(made.get());
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->m_Justified);
}

}  // namespace
