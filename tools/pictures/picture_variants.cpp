/*
 * Turns the text of an SVG drawing into a Drawing record and writes either of its two pictures
 * from that record. The source is searched line by line as plain text, not parsed as XML, so the
 * rules about what may share a line are what make the searches reliable. Reader sorts the lines as
 * they come, then finish() runs the checks that need the whole drawing, such as marks against
 * elements. Failures are added to the problems list and reading goes on, so one run can report
 * several; picture_variant expects a drawing that raised none.
 */
#include "tools/pictures/picture_variants.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace vetrik::tools {

namespace {

constexpr std::string_view kOnly = " data-only=\"";
constexpr std::string_view kDifference = " data-difference=\"";
constexpr std::string_view kMark = " data-mark=\"";
// A game has a handful of differences; the proof rasterizes the drawing once for each element drawn
// in one picture only, so their number is held to this.
constexpr std::size_t kMaxElements = 100;

std::size_t count_of(std::string_view line, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = line.find(what); at != std::string_view::npos; at = line.find(what, at + 1)) ++n;
  return n;
}

// Strips '\r' too: std::getline splits at '\n' only, so a source with CRLF line ends keeps one on
// each line, and the ends_with tests on tags would fail on it.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The value of the attribute `name` (written ` name="value"`), or false when it is not there.
bool attribute(std::string_view tag, std::string_view name, std::string& value) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // The name must follow a space or tab, so a search for width passes over stroke-width="2" and
    // one for x passes over rx="4"; the loop then tries the next match.
    const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t');
    const std::size_t eq = at + name.size();
    if (!starts || eq + 1 >= tag.size() || tag[eq] != '=' || tag[eq + 1] != '"') continue;
    const std::size_t end = tag.find('"', eq + 2);
    if (end == std::string_view::npos) return false;
    value = std::string(tag.substr(eq + 2, end - eq - 2));
    return true;
  }
  return false;
}

bool number(std::string_view text, double& out) {
  // Blanks around the number and one px at its end are allowed, then all the rest must be
  // consumed: "40px" gives 40, while "40 px" and "40%" are refused.
  text = trimmed(text);
  if (text.ends_with("px")) text.remove_suffix(2);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool whole_number(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

std::string shortest(double v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string region_text(const Mark& m) {
  return shortest(m.x) + " " + shortest(m.y) + " " + shortest(m.width) + " " + shortest(m.height);
}

// The text between the quotes of ` name="..."` taken out.
void remove_attribute(std::string& line, std::string_view prefix) {
  // The prefix starts with the space before the name, so the cut runs from that space through the
  // closing quote: the whole attribute goes, and its neighbours stay one space apart. A line
  // without the attribute is left unchanged.
  const std::size_t at = line.find(prefix);
  if (at == std::string::npos) return;
  const std::size_t end = line.find('"', at + prefix.size());
  if (end != std::string::npos) line.erase(at, end + 1 - at);
}

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '"')
      out += "&quot;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else
      out += c;
  }
  return out;
}

class Reader {
 public:
  Reader(Drawing& drawing, std::vector<Problem>& problems) : d_(drawing), problems_(problems) {}

  void line(int n, std::string text) {
    Drawing::Line l{std::move(text)};
    const std::string_view t = l.text;
    // The order of these tests matters. An open group claims each line first, so its content is
    // not read as marks or elements of their own; a mark is tried before data-only, so that mark()
    // can refuse a line carrying both.
    if (group_ >= 0) {
      in_group(n, l);
    } else if (d_.svg_line == 0 && t.find("<svg") != std::string_view::npos) {
      root(n, l);
    } else if (t.find(kMark) != std::string_view::npos) {
      mark(n, l);
    } else if (t.find(kOnly) != std::string_view::npos) {
      only(n, l);
    }
    d_.lines.push_back(std::move(l));
  }

  void finish(int last) {
    if (group_ >= 0) fail(d_.elements[static_cast<std::size_t>(group_)].line, "the <g> with data-only is never closed");
    if (d_.svg_line == 0) {
      fail(last > 0 ? 1 : 0, "there is no <svg> element");
      return;
    }
    if (d_.elements.size() > kMaxElements)
      fail(d_.svg_line, "has " + std::to_string(d_.elements.size()) + " elements drawn in one picture only; at most " +
                            std::to_string(kMaxElements) + " are proven");
    // Sorting puts equal numbers side by side, which the duplicate test below relies on; being
    // stable, it keeps them in source order. It also fixes the order of data-marks in the
    // pictures.
    std::stable_sort(d_.marks.begin(), d_.marks.end(), [](const Mark& a, const Mark& b) { return a.number < b.number; });
    if (d_.marks.empty()) fail(d_.svg_line, "the drawing has no mark (data-mark): the game would have no difference to find");
    for (std::size_t i = 0; i < d_.marks.size(); ++i) {
      const Mark& m = d_.marks[i];
      if (i > 0 && d_.marks[i - 1].number == m.number) {
        fail(m.line, "the mark " + std::to_string(m.number) + " is declared twice, first at line " +
                         std::to_string(d_.marks[i - 1].line));
        continue;
      }
      // Touching the border is allowed: in a drawing 800 wide, a mark at x 700 with width 100 ends
      // at 800 and passes.
      if (m.x < 0 || m.y < 0 || m.x + m.width > d_.width || m.y + m.height > d_.height)
        fail(m.line, "the mark " + std::to_string(m.number) + " (" + region_text(m) + ") lies outside the drawing (" +
                         shortest(d_.width) + " x " + shortest(d_.height) + "): no tap on the picture reaches all of it");
      for (std::size_t k = 0; k < i; ++k) {
        const Mark& o = d_.marks[k];
        // Regions overlap when they do so on both axes. The strict comparisons let neighbours
        // share an edge: x 100 with width 50 and x 150 pass, since 150 < 100 + 50 is false. With k
        // < i each pair is compared once and reported at the later mark.
        if (m.x < o.x + o.width && o.x < m.x + m.width && m.y < o.y + o.height && o.y < m.y + m.height)
          fail(m.line, "the mark " + std::to_string(m.number) + " overlaps the mark " + std::to_string(o.number) +
                           " (line " + std::to_string(o.line) + "): a tap on the shared part finds only one of them");
      }
    }
    // Elements and marks are matched here, after the last line, because an element may stand above
    // its mark in the source.
    for (const OnlyElement& e : d_.elements)
      if (!d_.mark(e.difference))
        fail(e.line, "data-difference=\"" + std::to_string(e.difference) + "\" names no mark of the drawing");
    for (const Mark& m : d_.marks)
      if (std::none_of(d_.elements.begin(), d_.elements.end(), [&](const OnlyElement& e) { return e.difference == m.number; }))
        fail(m.line, "no element is drawn in one picture only for the mark " + std::to_string(m.number) +
                         ": the two pictures do not differ there");
  }

 private:
  void fail(int line, std::string message) { problems_.push_back({line, std::move(message)}); }

  void root(int n, Drawing::Line& l) {
    d_.svg_line = n;
    const std::string_view t = l.text;
    const std::size_t open = t.find("<svg");
    const std::size_t end = t.find('>', open);
    if (end == std::string_view::npos) {
      fail(n, "the <svg> element must open on one line: the pictures' marks are written on it");
      return;
    }
    // This is where picture_variant inserts its attributes: at the '>' or, when the tag closes
    // itself, at the slash before it, so that they land inside the tag.
    l.root_end = end > 0 && t[end - 1] == '/' ? end - 1 : end;
    const std::string_view tag = t.substr(open, end - open);
    std::string w, h, box, unused;
    // number() writes straight into the drawing, where finish() reads the size to check the marks.
    // The negated comparisons refuse NaN as well as zero and negative sizes.
    if (!attribute(tag, "width", w) || !attribute(tag, "height", h) || !number(w, d_.width) || !number(h, d_.height) ||
        !(d_.width > 0) || !(d_.height > 0)) {
      fail(n, "the <svg> element needs its width and height in pixels: the marks are placed in them");
      return;
    }
    if (attribute(tag, "viewBox", box)) {
      std::istringstream in(box);
      double x = -1, y = -1, bw = -1, bh = -1;
      in >> x >> y >> bw >> bh;
      // A missing number, or a comma between two of them, makes the extraction fail and leaves the
      // stream false. The size must match exactly, as another scale would shift the marks away
      // from the pixels they are given in.
      if (!in || x != 0 || y != 0 || bw != d_.width || bh != d_.height)
        fail(n, "the viewBox must be \"0 0 " + shortest(d_.width) + " " + shortest(d_.height) +
                    "\": the marks are placed in the drawing's pixels");
    }
    for (const char* own : {"data-variant", "data-drawing", "data-marks"})
      if (attribute(tag, own, unused)) fail(n, std::string(own) + " is written by the tool, not by the drawing");
  }

  void mark(int n, Drawing::Line& l) {
    l.mark = true;
    const std::string_view t = trimmed(l.text);
    if (t.find(kOnly) != std::string_view::npos) {
      fail(n, "a mark is drawn in neither picture: it cannot be data-only too");
      return;
    }
    // A mark's line is left out of both pictures whole, so other content on it would vanish too;
    // counting '<' finds a second element.
    if (!t.starts_with("<rect") || !t.ends_with("/>") || count_of(t, "<") != 1) {
      fail(n, "a mark must be a <rect .../> alone on its line");
      return;
    }
    Mark m;
    m.line = n;
    std::string value, x, y, w, h;
    if (!attribute(t, "data-mark", value) || !whole_number(value, m.number)) {
      fail(n, "data-mark is \"" + value + "\", not a number from 1 up");
      return;
    }
    if (!attribute(t, "x", x) || !attribute(t, "y", y) || !attribute(t, "width", w) || !attribute(t, "height", h) ||
        !number(x, m.x) || !number(y, m.y) || !number(w, m.width) || !number(h, m.height)) {
      fail(n, "the mark " + std::to_string(m.number) + " needs x, y, width and height as numbers");
      return;
    }
    if (!(m.width > 0) || !(m.height > 0)) {
      fail(n, "the mark " + std::to_string(m.number) + " has no size: no tap can find it");
      return;
    }
    d_.marks.push_back(m);
  }

  void only(int n, Drawing::Line& l) {
    const std::string_view t = l.text;
    const std::size_t value = t.find(kOnly) + kOnly.size();
    const std::size_t end = t.find('"', value);
    if (end == std::string_view::npos) {
      fail(n, "data-only has no closing quote");
      return;
    }
    const std::string side(t.substr(value, end - value));
    if (side != "left" && side != "right") {
      fail(n, "data-only is \"" + side + "\", not left or right");
      return;
    }
    OnlyElement e{n, side, 0};
    std::string difference;
    if (!attribute(t, "data-difference", difference)) {
      fail(n, "the element drawn in the " + side +
                  " picture only names no mark (data-difference): a child would see a difference that no tap finds");
      return;
    }
    if (!whole_number(difference, e.difference)) {
      fail(n, "data-difference is \"" + difference + "\", not a number from 1 up");
      return;
    }
    const std::string_view element = trimmed(t);
    const bool group = element.starts_with("<g ") || element.starts_with("<g>");
    // The nesting still open at the end of this line: 0 for a group that also closes here, 2 for
    // one that opens a nested group as well. A closing tag has a slash after its '<', so the first
    // count does not include it.
    const long depth = group ? static_cast<long>(count_of(t, "<g")) - static_cast<long>(count_of(t, "</g>")) : 0;
    if (!group && t.find("/>") == std::string_view::npos && t.find("</") == std::string_view::npos) {
      fail(n, "an element drawn in one picture only must end on its own line, or be a <g>");
      return;
    }
    // Taken before the push, so it is the index the element is about to get. The later lines of a
    // group carry the same index, and skip in picture_variant is compared with it.
    l.element = static_cast<int>(d_.elements.size());
    d_.elements.push_back(e);
    if (depth > 0) {
      group_ = l.element;
      depth_ = depth;
    }
  }

  void in_group(int n, Drawing::Line& l) {
    const std::string_view t = l.text;
    l.element = group_;
    if (t.find(kOnly) != std::string_view::npos || t.find(kMark) != std::string_view::npos)
      fail(n, "data-only or data-mark inside the data-only <g> of line " +
                  std::to_string(d_.elements[static_cast<std::size_t>(group_)].line) + ": that group is one difference");
    depth_ += static_cast<long>(count_of(t, "<g")) - static_cast<long>(count_of(t, "</g>"));
    if (depth_ > 0) return;
    // The closing line goes to one picture as a whole, so content after the closing tag would be
    // lost from the other.
    if (!trimmed(t).ends_with("</g>"))
      fail(n, "the </g> that closes the data-only <g> of line " +
                  std::to_string(d_.elements[static_cast<std::size_t>(group_)].line) + " must end its line");
    group_ = -1;
  }

  Drawing& d_;
  std::vector<Problem>& problems_;
  // Index of the open group's element, or -1 outside a group; depth_ has a meaning only while this
  // is not -1.
  int group_ = -1;
  long depth_ = 0;
};

}  // namespace

const Mark* Drawing::mark(int number) const {
  for (const Mark& m : marks)
    if (m.number == number) return &m;
  return nullptr;
}

Drawing read_drawing(std::string_view source, std::string name, std::vector<Problem>& problems) {
  Drawing d;
  d.name = std::move(name);
  Reader reader(d, problems);
  std::istringstream in{std::string(source)};
  std::string line;
  int n = 0;
  while (std::getline(in, line)) reader.line(++n, std::move(line));
  reader.finish(n);
  return d;
}

std::string picture_variant(const Drawing& drawing, std::string_view variant, int skip) {
  std::string marks;
  for (const Mark& m : drawing.marks) {
    if (!marks.empty()) marks += ';';
    marks += std::to_string(m.number) + " " + region_text(m);
  }
  std::string out;
  for (const Drawing::Line& l : drawing.lines) {
    if (l.mark) continue;
    if (l.element >= 0) {
      const OnlyElement& e = drawing.elements[static_cast<std::size_t>(l.element)];
      // Drops the lines of the other picture and those of the element that skip names, a whole
      // group at once since its lines share the index. The default of -1 matches none, as
      // l.element is 0 or more here.
      if (e.variant != variant || l.element == skip) continue;
      std::string kept = l.text;
      remove_attribute(kept, kOnly);
      remove_attribute(kept, kDifference);
      out += kept;
    } else if (l.root_end != std::string::npos) {
      out += l.text.substr(0, l.root_end);
      out += " data-variant=\"" + std::string(variant) + "\" data-drawing=\"" + escaped(drawing.name) +
             "\" data-marks=\"" + marks + "\"";
      out += l.text.substr(l.root_end);
    } else {
      out += l.text;
    }
    // std::getline took the line ends off, so each kept line gets one back, and the result ends in
    // a newline even where the source did not.
    out += '\n';
  }
  return out;
}

}  // namespace vetrik::tools
