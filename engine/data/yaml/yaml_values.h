#pragma once
// Plain values read from YAML nodes. Each reader returns false and says why in `error` when the node
// does not hold a value of its kind; the caller knows where the node sits and reports it.
//   bool     true / false
//   int      42, -3
//   float    1.5, 2 (an int is accepted)
//   string   any scalar
//   Vec2     [x, y]
//   Color    [r, g, b] or [r, g, b, a], channels 0..1, or "#RRGGBB" / "#RRGGBBAA" (quoted: a bare
//            '#' starts a YAML comment), or the name of a colour of the reader's palette (palette.h)
//   enum     a name from the enum's names
// Inside a grid cell every string (and the text of every number) first has the cell's placeholders
// replaced.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/call_arg.h"
#include "engine/data/yaml/placeholders.h"
#include "engine/data/yaml/yaml_node.h"

namespace engine {

class Palette;

class ValueReader {
 public:
  // Without a palette no colour names are known.
  explicit ValueReader(const Placeholders* placeholders = nullptr, const Palette* palette = nullptr)
      : placeholders_(placeholders), palette_(palette) {}

  const Placeholders* placeholders() const { return placeholders_; }

  bool text(const YamlNode& node, std::string& out, std::string& error) const;
  bool boolean(const YamlNode& node, bool& out, std::string& error) const;
  bool integer(const YamlNode& node, int& out, std::string& error) const;
  bool number(const YamlNode& node, float& out, std::string& error) const;
  bool vec2(const YamlNode& node, Vec2& out, std::string& error) const;
  bool color(const YamlNode& node, Color& out, std::string& error) const;
  bool enumeration(const YamlNode& node, const std::vector<std::string>& names, int& out, std::string& error) const;
  // An operation's argument: null is none; a plain integer stays an int, a plain number is a float,
  // anything else is a string ("3" in quotes is the text "3"). In a grid cell a quoted scalar whose
  // placeholders were replaced counts as plain, so that arg: "{index}" passes the number.
  bool call_arg(const YamlNode& node, CallArg& out, std::string& error) const;

  // Null: ~, null, or nothing written.
  static bool is_null(const YamlNode& node);
  // "a map", "a list", "nothing" or the scalar in quotes (shortened), for messages.
  static std::string describe(const YamlNode& node);
  // Where to report a map's value: a value written as nothing has no place of its own, so its key's.
  static YamlMark mark_of(const YamlNode& value, const YamlNode& key);

 private:
  // The node's text; in a grid cell with its placeholders replaced, in buffer.
  std::string_view scalar(const YamlNode& node, std::string& buffer) const;

  const Placeholders* placeholders_;
  const Palette* palette_;
};

}  // namespace engine
