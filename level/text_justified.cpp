#include "level/text_justified.h"

#include "engine/core/number_format.h"
#include "engine/core/scene_object.h"
#include "engine/ui/utf8.h"

namespace vetrik {

namespace {

// Words of a line split at spaces, without empty parts: runs of spaces and a trailing space vanish.
std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const std::size_t space = line.find(' ', pos);
    const std::size_t end = space == std::string::npos ? line.size() : space;
    if (end > pos) words.push_back(line.substr(pos, end - pos));
    pos = end + 1;
  }
  return words;
}

}  // namespace

void TextJustified::reflect(engine::TypeBuilder<TextJustified>& t) {
  t.base<engine::Text>().field("m_Justified", &TextJustified::m_Justified, false);
}

const std::string& TextJustified::text() const {
  if (!m_Justified) return _text;
  if (_text != m_lastJustifiedText) {
    m_lastJustifiedText = _text;
    StartJustification();
  }
  return m_JustifiedText;
}

void TextJustified::StartJustification() const {
  justifying = true;
  settings = Text::settings();
  Justify();
}

void TextJustified::Justify() const {
  const std::string& raw = _text;
  const engine::TextLayoutResult whole = layout_of(raw, settings);
  std::string result;
  if (whole.lines.empty()) {
    // Nothing was laid out (no font service, or no size): show the text as it is.
    result = raw;
  }
  for (std::size_t i = 0; i < whole.lines.size(); ++i) {
    // Line starts count characters; the text is cut in bytes.
    const std::size_t from = engine::utf8_offset(raw, whole.lines[i].first_char);
    if (i + 1 < whole.lines.size()) {
      const std::size_t to = engine::utf8_offset(raw, whole.lines[i + 1].first_char);
      std::string piece = raw.substr(from, to - from);
      // A line that ends its paragraph keeps its natural spacing.
      if (piece.empty() || piece.back() != '\n') piece = FillLine(piece);
      result += piece;
    } else {
      result += raw.substr(from);
    }
  }
  m_JustifiedText = std::move(result);
  justifying = false;
  ++justification_count_;
}

std::string TextJustified::FillLine(const std::string& line) const {
  const std::vector<std::string> words = split_words(line);
  if (words.size() < 2) return line;
  // Without wrapping every candidate would fit, so there is no width to fill.
  if (settings.horizontal_wrap != engine::HorizontalWrap::Wrap) return line;
  auto fits = [this](const std::string& candidate) { return layout_of(candidate, settings).lines.size() == 1; };

  // The trailing space of each candidate hangs at the line's end, as the space at a break does.
  std::string best;
  int spaceCount = 0;
  for (int n = 1;; ++n) {
    std::string candidate = GenerateSentenceWithSpace(words, n) + ' ';
    if (!fits(candidate)) break;
    best = std::move(candidate);
    spaceCount = n;
  }
  // Not even single spaces fit: gluing words together would change the text, so leave it.
  if (spaceCount == 0) return line;
  for (int e = 1;; ++e) {
    std::string candidate = GenerateSentenceWithExtraSpaces(words, spaceCount, e) + ' ';
    if (!fits(candidate)) break;
    best = std::move(candidate);
  }
  return best;
}

std::string TextJustified::GenerateSentenceWithSpace(const std::vector<std::string>& words, int spaceCount) {
  std::string out;
  const std::string gap(spaceCount > 0 ? static_cast<std::size_t>(spaceCount) : 0, ' ');
  for (std::size_t i = 0; i < words.size(); ++i) {
    out += words[i];
    if (i + 1 < words.size()) out += gap;
  }
  return out;
}

std::string TextJustified::GenerateSentenceWithExtraSpaces(const std::vector<std::string>& words, int spaceCount,
                                                           int extraSpaces) {
  if (extraSpaces <= 0 || words.size() < 2) return GenerateSentenceWithSpace(words, spaceCount);
  if (extraSpaces == 1) {
    std::string out = GenerateSentenceWithSpace(words, spaceCount);
    // The first gap is one space wider; with no spaces at all it is the place after the first word.
    const std::size_t first_space = out.find(' ');
    out.insert(first_space == std::string::npos ? words.front().size() : first_space, 1, ' ');
    return out;
  }
  const int gaps = static_cast<int>(words.size()) - 1;
  const float step = static_cast<float>(gaps) / static_cast<float>(extraSpaces);
  const std::string gap(spaceCount > 0 ? static_cast<std::size_t>(spaceCount) : 0, ' ');
  float mark = step;
  std::string out;
  for (int k = 1; k <= gaps; ++k) {
    out += words[static_cast<std::size_t>(k - 1)];
    out += gap;
    if (engine::round_half_even(mark) == k) {
      out += ' ';
      mark += step;
    }
  }
  out += words.back();
  return out;
}

void set_label(engine::SceneObject* label, const std::string& text) {
  if (!label) return;
  if (auto* t = label->get_component<engine::Text>()) t->set_text(text);
}

}  // namespace vetrik
