/*
 * Converts YAML nodes into typed values: strings, numbers, vectors, colours, enumeration indices
 * and call arguments. Each reader takes a scalar's text through scalar(), which fills in a grid's
 * placeholders first, and either sets out and returns true or writes an error telling what was
 * expected and what was found. On failure out keeps its former value, so callers can load it with
 * a default beforehand, as load_scene does with the scene's name.
 */
#include "engine/data/yaml/yaml_values.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/data/yaml/palette.h"

namespace engine {

namespace {

// Both leave out untouched unless the whole text is the number.
bool parse_int(std::string_view s, int& out) {
  // from_chars does not accept a leading plus, so it is dropped: "+5" reads as 5.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // Overflow is refused, and so is a number with text after it, such as "12px".
  if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

bool parse_float(std::string_view s, float& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  float v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan"; neither may reach a field.
  if (r.ec != std::errc{} || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ValueReader::is_null(const YamlNode& node) { return !node.is_defined() || node.is_null(); }

std::string ValueReader::describe(const YamlNode& node) {
  if (is_null(node)) return "nothing";
  if (node.is_map()) return "a map";
  if (node.is_sequence()) return "a list";
  std::string s = node.scalar();
  // Text over 40 bytes keeps its first 37 and gains "...", so error lines stay short.
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return "'" + s + "'";
}

// Picks the position an error line should show. A missing value has none of its own, and an empty
// one, or a null on another line, may be marked away from its key, so the key's place is used; a ~
// beside its key keeps its own.
YamlMark ValueReader::mark_of(const YamlNode& value, const YamlNode& key) {
  if (!value.is_defined()) return key.mark();
  const YamlMark v = value.mark();
  if (value.is_null() && (value.scalar().empty() || v.line != key.mark().line)) return key.mark();
  return v;
}

// The view points into the node's text or into buffer, so both must outlive it. That is why
// callers declare buffer next to the view and not in an inner scope.
std::string_view ValueReader::scalar(const YamlNode& node, std::string& buffer) const {
  const std::string& written = node.scalar();
  if (!placeholders_ || written.find('{') == std::string::npos) return written;
  buffer = placeholders_->apply(written);
  return buffer;
}

bool ValueReader::text(const YamlNode& node, std::string& out, std::string& error) const {
  if (is_null(node) || !node.is_scalar()) {
    error = "expected a string, got " + describe(node);
    return false;
  }
  std::string buffer;
  out = scalar(node, buffer);
  return true;
}

bool ValueReader::boolean(const YamlNode& node, bool& out, std::string& error) const {
  if (!is_null(node) && node.is_scalar()) {
    std::string buffer;
    const std::string_view s = scalar(node, buffer);
    if (s == "true" || s == "True" || s == "TRUE") {
      out = true;
      return true;
    }
    if (s == "false" || s == "False" || s == "FALSE") {
      out = false;
      return true;
    }
  }
  error = "expected true or false, got " + describe(node);
  return false;
}

bool ValueReader::integer(const YamlNode& node, int& out, std::string& error) const {
  std::string buffer;
  // Quotes are not looked at here, so "5" in quotes is an integer too; call_arg is stricter.
  if (!is_null(node) && node.is_scalar() && parse_int(scalar(node, buffer), out)) return true;
  error = "expected an integer, got " + describe(node);
  return false;
}

bool ValueReader::number(const YamlNode& node, float& out, std::string& error) const {
  std::string buffer;
  if (!is_null(node) && node.is_scalar() && parse_float(scalar(node, buffer), out)) return true;
  error = "expected a number, got " + describe(node);
  return false;
}

bool ValueReader::vec2(const YamlNode& node, Vec2& out, std::string& error) const {
  if (!is_null(node) && node.is_sequence() && node.size() == 2) {
    std::string ignored;
    // Filled aside, so a bad second element does not leave out half changed. The element's own
    // message is dropped for one about the whole pair.
    Vec2 v;
    if (number(node[0], v.x, ignored) && number(node[1], v.y, ignored)) {
      out = v;
      return true;
    }
  }
  error = "expected [x, y], got " + describe(node);
  return false;
}

bool ValueReader::color(const YamlNode& node, Color& out, std::string& error) const {
  const char* expected = "expected a colour [r, g, b, a] (0..1), \"#RRGGBB\" / \"#RRGGBBAA\" or a palette name, got ";
  // An unquoted # starts a YAML comment, so such a colour arrives as null; the message gives the
  // hint.
  if (is_null(node)) {
    error = std::string(expected) + "nothing (a '#' colour must be in quotes)";
    return false;
  }
  if (node.is_scalar()) {
    std::string buffer;
    const std::string_view s = scalar(node, buffer);
    // Text shaped like a palette name is settled here, found or not, and never tried as hex.
    if (Palette::is_name(s)) {
      // Takes the place of a palette that was not set, so that an unknown name still gets the
      // palette's own message.
      static const Palette none;
      const Palette& palette = palette_ ? *palette_ : none;
      if (const Color* named = palette.find(s)) {
        out = *named;
        return true;
      }
      error = palette.missing(s);
      return false;
    }
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      // Alpha starts at 255 for the six-digit form. "#2B3A55" gives 43, 58, 85, 255.
      int channels[4] = {0, 0, 0, 255};
      bool ok = true;
      // i steps over digit pairs, which start at s[1]: 0, 2, 4 for seven characters, and 6 as well
      // for nine.
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
        if (hi < 0 || lo < 0)
          ok = false;
        else
          channels[i / 2] = hi * 16 + lo;
      }
      if (ok) {
        out = Color::rgba8(channels[0], channels[1], channels[2], channels[3]);
        return true;
      }
    }
  } else if (node.is_sequence() && (node.size() == 3 || node.size() == 4)) {
    // A list of three leaves alpha at 1.
    float ch[4] = {1, 1, 1, 1};
    bool ok = true;
    std::string ignored;
    for (std::size_t i = 0; i < node.size() && ok; ++i) ok = number(node[i], ch[i], ignored);
    if (ok) {
      // The range is checked only when all channels are numbers, so 1.5 gets a message of its own
      // instead of the general one. Both 0 and 1 are allowed.
      for (std::size_t i = 0; i < node.size(); ++i)
        if (ch[i] < 0.0f || ch[i] > 1.0f) {
          error = "colour channel " + node[i].scalar() + " is outside 0..1";
          return false;
        }
      out = {ch[0], ch[1], ch[2], ch[3]};
      return true;
    }
  }
  error = expected + describe(node);
  return false;
}

// The result is the position in names, so their order is part of the meaning: with Left, Right the
// text "Right" gives 1. Case matters, and of equal names the first wins.
bool ValueReader::enumeration(const YamlNode& node, const std::vector<std::string>& names, int& out,
                              std::string& error) const {
  const bool named = !is_null(node) && node.is_scalar();
  std::string buffer;
  const std::string_view s = named ? scalar(node, buffer) : std::string_view();
  for (std::size_t i = 0; named && i < names.size(); ++i)
    if (names[i] == s) {
      out = static_cast<int>(i);
      return true;
    }
  std::string list;
  for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
  if (named)
    error = "unknown value '" + std::string(s) + "' (one of: " + list + ")";
  else
    error = "expected one of: " + list + "; got " + describe(node);
  return false;
}

bool ValueReader::call_arg(const YamlNode& node, CallArg& out, std::string& error) const {
  if (is_null(node)) {
    out = std::monostate{};
    return true;
  }
  if (!node.is_scalar()) {
    error = "expected an int, a number or a string, got " + describe(node);
    return false;
  }
  std::string buffer;
  const std::string_view s = scalar(node, buffer);
  // A value that starts with a placeholder has to be quoted, since a bare { opens a map. Text
  // changed by a placeholder therefore counts as plain, and "{index}" can become the int 3.
  const bool plain = node.is_plain() || (placeholders_ && s != node.scalar());
  if (plain) {
    int i = 0;
    // Integers are tried first: 3 is an int, 3.0 a float, and 3000000000, too large for an int, a
    // float as well.
    if (parse_int(s, i)) {
      out = i;
      return true;
    }
    float f = 0;
    if (parse_float(s, f)) {
      out = f;
      return true;
    }
  }
  // What is left is a string, including a number in quotes without placeholders.
  out = std::string(s);
  return true;
}

}  // namespace engine
