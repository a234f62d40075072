#pragma once
// One picture drawn as two that differ only where the drawing says: an element of the SVG source
// with data-only="left" or data-only="right" is kept in that variant alone (a <g> with its whole
// content up to its </g>), every other line is kept in both. Such an element starts its own line.
#include <string>
#include <string_view>

namespace vetrik::tools {

// The variant's SVG text, or an empty string with error saying which line of the source is wrong.
std::string picture_variant(std::string_view source, std::string_view variant, std::string& error);

}  // namespace vetrik::tools
