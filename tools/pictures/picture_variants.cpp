/*
 * Filters the SVG as plain lines, without parsing its XML. Unmarked lines are copied, a marked
 * line for the wanted side loses its mark, and one for the other side is dropped. When the dropped
 * line opens a group, a depth counter swallows the following lines until that group closes.
 */
#include "tools/pictures/picture_variants.h"

#include <sstream>

namespace vetrik::tools {

namespace {

// The leading space belongs to the mark, so cutting it turns <circle data-only="left" r="4"/> into
// <circle r="4"/>.
constexpr std::string_view kMark = " data-only=\"";

std::size_t count_of(std::string_view line, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = line.find(what); at != std::string_view::npos; at = line.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

std::string picture_variant(std::string_view source, std::string_view variant, std::string& error) {
  std::ostringstream out;
  std::istringstream in{std::string(source)};
  std::string line;
  int number = 0;
  // Inside a group of the other variant: how many of its <g> are still open.
  int skipping = 0;
  auto fail = [&](const std::string& message) {
    error = "line " + std::to_string(number) + ": " + message;
    return std::string();
  };
  while (std::getline(in, line)) {
    ++number;
    if (skipping > 0) {
      // Nested groups raise the depth and closings lower it, so a line that opens and closes one
      // changes nothing. The line that brings it to 0 is dropped too.
      skipping += static_cast<int>(count_of(line, "<g")) - static_cast<int>(count_of(line, "</g>"));
      continue;
    }
    const std::size_t at = line.find(kMark);
    if (at == std::string::npos) {
      out << line << '\n';
      continue;
    }
    const std::size_t value = at + kMark.size();
    const std::size_t end = line.find('"', value);
    if (end == std::string::npos) return fail("data-only has no closing quote");
    const std::string_view side = std::string_view(line).substr(value, end - value);
    if (side != "left" && side != "right") return fail("data-only is \"" + std::string(side) + "\", not left or right");
    const bool opens_group = line.find("<g") != std::string::npos && line.find("/>") == std::string::npos;
    if (!opens_group && line.find("/>") == std::string::npos)
      return fail("an element drawn in one variant only must end on its own line, or be a <g>");
    if (side == variant) {
      out << line.substr(0, at) << line.substr(end + 1) << '\n';
    } else if (opens_group) {
      // The group's own <g> counts as 1, as this line is not counted again.
      skipping = 1;
    }
  }
  if (skipping > 0) return fail("a <g> with data-only is never closed");
  return out.str();
}

}  // namespace vetrik::tools
