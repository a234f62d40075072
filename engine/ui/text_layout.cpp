#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/font_metrics.h"
#include "engine/ui/utf8.h"

namespace engine {

std::vector<std::string> enum_names(TextAnchor) {
  return {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
}
std::vector<std::string> enum_names(HorizontalWrap) { return {"Wrap", "Overflow"}; }
std::vector<std::string> enum_names(VerticalOverflow) { return {"Overflow", "Truncate"}; }

namespace {

// Widths are whole pixels from the font; the tolerance only absorbs float noise in rect sizes.
constexpr float kFitTolerance = 0.001f;

class Breaker {
 public:
  Breaker(std::string_view text, const TextLayoutSettings& s, FontMetrics& m)
      : text_(text), file_(m.resolve(s.font_file)), size_(s.size), metrics_(m),
        max_width_(s.rect_size.x - 2 * s.inset) {
    for (std::size_t pos = 0; pos < text.size();) {
      offsets_.push_back(pos);
      chars_.push_back(utf8_next(text, pos));
    }
    offsets_.push_back(text.size());
  }

  std::vector<TextLine> run(bool wrap) {
    std::vector<TextLine> lines;
    const std::size_t n = chars_.size();
    std::size_t start = 0;
    while (start < n) start = wrap ? wrap_line(start, lines) : overflow_line(start, lines);
    if (n > 0 && chars_[n - 1] == U'\n') add_line(lines, n, n, n);
    return lines;
  }

 private:
  bool is_space(std::size_t i) const { return chars_[i] == U' '; }
  bool is_break(std::size_t i) const { return chars_[i] == U'\n'; }

  float width(std::size_t from, std::size_t to) {
    if (to <= from) return 0;
    return metrics_.measure(file_, size_, text_.substr(offsets_[from], offsets_[to] - offsets_[from]));
  }
  bool fits(std::size_t from, std::size_t to) { return width(from, to) <= max_width_ + kFitTolerance; }

  // The line [start, end) shows [start, visible_end).
  void add_line(std::vector<TextLine>& lines, std::size_t start, std::size_t visible_end, std::size_t end) {
    TextLine line;
    line.first_char = start;
    line.char_count = end - start;
    line.text = std::string(text_.substr(offsets_[start], offsets_[visible_end] - offsets_[start]));
    line.width = width(start, visible_end);
    lines.push_back(std::move(line));
  }

  // Lays out one wrapped line from `start`; returns where the next one starts.
  std::size_t wrap_line(std::size_t start, std::vector<TextLine>& lines) {
    const std::size_t n = chars_.size();
    std::size_t visible_end = start;  // end of the words accepted so far
    std::size_t pos = start;
    for (;;) {
      std::size_t word = pos;
      while (word < n && is_space(word)) ++word;
      if (word == n || is_break(word)) {
        const std::size_t end = word == n ? n : word + 1;
        add_line(lines, start, visible_end, end);
        return end;
      }
      std::size_t word_end = word;
      while (word_end < n && !is_space(word_end) && !is_break(word_end)) ++word_end;
      if (fits(start, word_end)) {
        visible_end = word_end;
        pos = word_end;
        continue;
      }
      if (visible_end > start) {
        // The word goes to the next line; the spaces before it hang at the end of this one.
        add_line(lines, start, visible_end, word);
        return word;
      }
      // The first word alone is too wide: break it after the last character that still fits.
      const std::size_t cut = last_fitting(start, word_end);
      add_line(lines, start, cut, cut);
      return cut;
    }
  }

  // The largest end in (start, limit) such that [start, end) fits; start + 1 when none does.
  std::size_t last_fitting(std::size_t start, std::size_t limit) {
    std::size_t lo = start + 1;
    std::size_t hi = limit - 1;
    if (!fits(start, lo)) return lo;
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo + 1) / 2;
      if (fits(start, mid))
        lo = mid;
      else
        hi = mid - 1;
    }
    return lo;
  }

  std::size_t overflow_line(std::size_t start, std::vector<TextLine>& lines) {
    const std::size_t n = chars_.size();
    std::size_t end = start;
    while (end < n && !is_break(end)) ++end;
    std::size_t visible_end = end;
    while (visible_end > start && is_space(visible_end - 1)) --visible_end;
    if (end < n) ++end;  // the line feed belongs to its line
    add_line(lines, start, visible_end, end);
    return end;
  }

  std::string_view text_;
  const std::string& file_;
  int size_;
  FontMetrics& metrics_;
  float max_width_;
  std::vector<char32_t> chars_;
  std::vector<std::size_t> offsets_;  // byte offset of each character, and of the end
};

float block_height(std::size_t count, float line_height, float pitch) {
  return count == 0 ? 0.0f : line_height + static_cast<float>(count - 1) * pitch;
}

}  // namespace

TextLayoutResult layout(std::string_view utf8, const TextLayoutSettings& settings, FontMetrics& metrics) {
  TextLayoutResult r;
  if (settings.size <= 0) return r;
  const std::string& file = metrics.resolve(settings.font_file);
  r.line_height = metrics.line_height(file, settings.size);
  r.ascent = metrics.ascent(file, settings.size);
  r.line_pitch = r.line_height * settings.line_spacing;

  Breaker breaker(utf8, settings, metrics);
  r.lines = breaker.run(settings.horizontal_wrap == HorizontalWrap::Wrap);
  r.preferred_height = block_height(r.lines.size(), r.line_height, r.line_pitch);
  for (const TextLine& l : r.lines) r.preferred_width = std::max(r.preferred_width, l.width);

  const Vec2 rect = settings.rect_size;
  r.visible_lines = r.lines.size();
  if (settings.vertical_overflow == VerticalOverflow::Truncate) {
    std::size_t fit = 0;
    while (fit < r.lines.size() && block_height(fit + 1, r.line_height, r.line_pitch) <= rect.y + kFitTolerance) ++fit;
    r.visible_lines = fit;
  }

  const int anchor = static_cast<int>(settings.alignment);
  const int column = anchor % 3;  // left, center, right
  const int row = anchor / 3;     // upper, middle, lower
  const float shown_height = block_height(r.visible_lines, r.line_height, r.line_pitch);
  const float top = row == 0 ? 0.0f : row == 1 ? (rect.y - shown_height) / 2 : rect.y - shown_height;
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    TextLine& l = r.lines[i];
    l.position.x = column == 0 ? settings.inset : column == 1 ? (rect.x - l.width) / 2 : rect.x - settings.inset - l.width;
    l.position.y = top + static_cast<float>(i) * r.line_pitch;
  }
  return r;
}

TextLayoutResult layout_prefix(const TextLayoutResult& whole, std::size_t chars, const TextLayoutSettings& settings,
                               FontMetrics& metrics) {
  TextLayoutResult r;
  r.line_height = whole.line_height;
  r.line_pitch = whole.line_pitch;
  r.ascent = whole.ascent;
  r.preferred_height = whole.preferred_height;
  r.preferred_width = whole.preferred_width;
  for (const TextLine& line : whole.lines) {
    if (line.first_char >= chars) break;
    TextLine& cut = r.lines.emplace_back(line);
    const std::size_t shown = chars - line.first_char;
    if (shown >= line.char_count) continue;
    cut.char_count = shown;
    // The line's own place stays: only what is drawn of it, and its width, end sooner.
    const std::string_view drawn = utf8_substr(line.text, 0, shown);
    if (drawn.size() == line.text.size()) continue;
    cut.text = std::string(drawn);
    cut.width = metrics.measure(metrics.resolve(settings.font_file), settings.size, cut.text);
  }
  r.visible_lines = std::min(whole.visible_lines, r.lines.size());
  return r;
}

}  // namespace engine
