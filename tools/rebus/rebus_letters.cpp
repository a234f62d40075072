/*
 * Rewrites an SVG drawing line by line, turning each text element into a path that outlines its
 * letters. compose_letters finds the text lines and hands them to path_line, which checks the tag
 * and its attributes and asks LetterFaces::outline for the path data; there Pango lays out the
 * letters and cairo collects their outlines. The first line that cannot be set ends the work with
 * an error. outline is const, yet it builds its path on the one cairo context held in Impl, so
 * calls on the same object must not run at the same time.
 */
#include "tools/rebus/rebus_letters.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tools/documents/font_set.h"

namespace vetrik::tools {

// The Pango context comes from the font map of fonts, and the destructor body releases it while
// fonts, a member, is still alive.
struct LetterFaces::Impl {
  engine::docs::FontSet fonts;
  PangoContext* context = nullptr;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;

  Impl(const std::string& bold, const std::string& regular) : fonts(bold, regular) {
    context = pango_font_map_create_context(fonts.font_map());
    // Outlines as the font draws them, at any size: no hinting, no rounding of the advances.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Paths are built on this surface but nothing is painted, so it needs no extents; null leaves
    // it unbounded.
    surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cr = cairo_create(surface);
    // Options set on the context itself take precedence over those derived from the surface, so
    // this call does not bring hinting back.
    pango_cairo_update_context(cr, context);
  }
  ~Impl() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(context);
  }
};

LetterFaces::LetterFaces(const std::string& bold_font, const std::string& regular_font)
    : impl_(std::make_unique<Impl>(bold_font, regular_font)) {}

LetterFaces::~LetterFaces() = default;

namespace {

// A coordinate to a hundredth of a unit, without trailing zeros: the same text on every run.
void put_number(std::string& out, double v) {
  char buffer[32];
  // A tiny negative such as -0.003 would print as -0.00 and be trimmed to -0, hence the explicit
  // zero. The format writes a decimal point, where the trimming of zeros stops: 12.50 gives 12.5,
  // and 100.00 gives 100, not 1.
  std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
  std::string s = buffer;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  out += s;
}

void put_point(std::string& out, const cairo_path_data_t& p) {
  put_number(out, p.point.x);
  out += ' ';
  put_number(out, p.point.y);
}

}  // namespace

std::string LetterFaces::outline(std::string_view text, double x, double y, double size, double anchor,
                                 bool bold) const {
  PangoLayout* layout = pango_layout_new(impl_->context);
  PangoFontDescription* face = pango_font_description_copy(bold ? impl_->fonts.title() : impl_->fonts.body());
  // An absolute size is in the drawing's units and, unlike a size in points, does not depend on a
  // resolution. Pango counts in fractions of 1/PANGO_SCALE, hence the factor here and the
  // divisions below.
  pango_font_description_set_absolute_size(face, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, face);
  pango_font_description_free(face);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const double width = static_cast<double>(logical.width) / PANGO_SCALE;
  const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;

  cairo_t* cr = impl_->cr;
  cairo_new_path(cr);
  // A layout is placed by its top left corner, so the anchor's share of the width and the baseline
  // are taken off first: x 120, anchor 0.5 and a width of 80 put the left edge at 80.
  cairo_move_to(cr, x - anchor * width, y - baseline);
  pango_cairo_layout_path(cr, layout);
  g_object_unref(layout);
  cairo_path_t* path = cairo_copy_path(cr);
  std::string d;
  // Each path element is a header followed by its points, and header.length counts both; p[1] is
  // therefore the first point, and a curve runs to p[3].
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* p = &path->data[i];
    // The point the layout was placed at starts the path without drawing anything: a move followed
    // by another move (or by nothing) is left out.
    const int next = i + p->header.length;
    if (p->header.type == CAIRO_PATH_MOVE_TO &&
        (next >= path->num_data || path->data[next].header.type == CAIRO_PATH_MOVE_TO))
      continue;
    if (!d.empty()) d += ' ';
    switch (p->header.type) {
      case CAIRO_PATH_MOVE_TO:
        d += 'M';
        put_point(d, p[1]);
        break;
      case CAIRO_PATH_LINE_TO:
        d += 'L';
        put_point(d, p[1]);
        break;
      case CAIRO_PATH_CURVE_TO:
        d += 'C';
        put_point(d, p[1]);
        d += ' ';
        put_point(d, p[2]);
        d += ' ';
        put_point(d, p[3]);
        break;
      case CAIRO_PATH_CLOSE_PATH:
        d += 'Z';
        break;
    }
  }
  cairo_path_destroy(path);
  cairo_new_path(cr);
  return d;
}

namespace {

struct Attribute {
  std::string name;
  std::string value;
};

// The attributes of a start tag's inside ("x=\"1\" y=\"2\""), or nothing with error set.
std::optional<std::vector<Attribute>> attributes_of(std::string_view inside, std::string& error) {
  std::vector<Attribute> out;
  std::size_t at = 0;
  for (;;) {
    while (at < inside.size() && inside[at] == ' ') ++at;
    if (at == inside.size()) return out;
    // The name is all that stands before the next '=', and the quote must follow that sign at
    // once, so a blank between them is refused. The value runs to the next quote and may itself
    // hold spaces or '='.
    const std::size_t eq = inside.find('=', at);
    if (eq == std::string_view::npos || eq + 1 >= inside.size() || inside[eq + 1] != '"') {
      error = "an attribute is not written name=\"value\"";
      return std::nullopt;
    }
    const std::size_t close = inside.find('"', eq + 2);
    if (close == std::string_view::npos) {
      error = "an attribute has no closing quote";
      return std::nullopt;
    }
    out.push_back({std::string(inside.substr(at, eq - at)), std::string(inside.substr(eq + 2, close - eq - 2))});
    at = close + 1;
  }
}

std::optional<double> number_of(const std::string& s) {
  if (s.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    const double v = std::stod(s, &used);
    // stod stops at the first character it cannot use, so used tells 12 from 12px; isfinite
    // refuses inf and nan, which stod accepts. Text without a number, or one out of range, makes
    // stod throw and gives nothing too.
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// One text line as a path, or an empty string with error set.
std::string path_line(std::string_view indent, std::string_view line, const LetterFaces& faces, std::string& error) {
  const std::size_t open_end = line.find('>');
  const std::size_t close = line.rfind("</text>");
  // 7 is the length of the closing tag, which must be the last thing on the line: a trailing blank
  // or '\r' is refused as well.
  if (open_end == std::string_view::npos || close == std::string_view::npos || close < open_end ||
      close + 7 != line.size()) {
    error = "a <text> element must end with </text> on its own line";
    return {};
  }
  std::string_view inside = line.substr(5, open_end - 5);
  if (!inside.empty() && inside.back() == '/') {
    error = "a <text> element has no letters";
    return {};
  }
  const std::string_view letters = line.substr(open_end + 1, close - open_end - 1);
  if (letters.empty() || letters.find_first_not_of(' ') == std::string_view::npos) {
    error = "a <text> element has no letters";
    return {};
  }
  // The letters go to Pango as plain text, so an entity would be drawn character by character.
  if (letters.find_first_of("<&") != std::string_view::npos) {
    error = "the letters of a <text> element hold markup or an entity; write the characters themselves";
    return {};
  }
  const auto attributes = attributes_of(inside, error);
  if (!attributes) return {};
  std::optional<double> x, y, size;
  std::string fill = "#2B3A55";
  double anchor = 0;
  bool bold = true;
  for (const Attribute& a : *attributes) {
    if (a.name == "x" || a.name == "y" || a.name == "font-size") {
      const auto v = number_of(a.value);
      if (!v) {
        error = a.name + " is \"" + a.value + "\", not a number";
        return {};
      }
      (a.name == "x" ? x : a.name == "y" ? y : size) = v;
    } else if (a.name == "fill") {
      fill = a.value;
    } else if (a.name == "text-anchor") {
      if (a.value == "start")
        anchor = 0;
      else if (a.value == "middle")
        anchor = 0.5;
      else if (a.value == "end")
        anchor = 1;
      else {
        error = "text-anchor is \"" + a.value + "\", not start, middle or end";
        return {};
      }
    } else if (a.name == "font-weight") {
      if (a.value != "bold" && a.value != "normal") {
        error = "font-weight is \"" + a.value + "\", not bold or normal";
        return {};
      }
      bold = a.value == "bold";
    } else {
      error = "a <text> element takes x, y, font-size, fill, text-anchor and font-weight, not " + a.name;
      return {};
    }
  }
  if (!x || !y || !size) {
    error = "a <text> element needs x, y and font-size";
    return {};
  }
  if (*size <= 0) {
    error = "font-size must be above 0";
    return {};
  }
  const std::string d = faces.outline(letters, *x, *y, *size, anchor, bold);
  // A line that is set never gives an empty string, so compose_letters can take an empty one as
  // failure.
  return std::string(indent) + "<path d=\"" + d + "\" fill=\"" + fill + "\"/>";
}

}  // namespace

std::string compose_letters(std::string_view source, const LetterFaces& faces, std::string& error) {
  std::string out;
  int number = 0;
  std::size_t at = 0;
  while (at < source.size()) {
    std::size_t end = source.find('\n', at);
    const bool last = end == std::string_view::npos;
    // The last line may lack a newline: end then stands at the end of the source, at moves past it
    // so the loop stops, and no newline is added to the output.
    if (last) end = source.size();
    const std::string_view line = source.substr(at, end - at);
    ++number;
    const std::size_t first = line.find_first_not_of(" \t");
    const std::string_view body = first == std::string_view::npos ? std::string_view{} : line.substr(first);
    if (body.starts_with("<text ") || body.starts_with("<text>") || body == "<text") {
      std::string why;
      const std::string path = path_line(line.substr(0, first), body, faces, why);
      if (path.empty()) {
        error = "line " + std::to_string(number) + ": " + why;
        return {};
      }
      out += path;
    } else if (body.find("<text") != std::string_view::npos) {
      // A text element further along a line, for instance after an opening g tag, would otherwise
      // be copied unchanged and its letters never set.
      error = "line " + std::to_string(number) + ": a <text> element must start its own line";
      return {};
    } else {
      out += line;
    }
    if (!last) out += '\n';
    at = end + 1;
  }
  return out;
}

}  // namespace vetrik::tools
