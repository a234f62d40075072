/*
 * Formats problems into lines and keeps each distinct one once, up to a limit. Every route ends in
 * add_line, which owns the limit, and one set, seen_, serves both kinds of duplicate check.
 */
#include "engine/data/yaml/load_errors.h"

namespace engine {

std::string LoadErrors::format(std::string_view file, const YamlMark& mark, std::string_view object,
                               std::string_view field, std::string_view message) {
  std::string line(file);
  if (!mark.is_null() && mark.line >= 0 && mark.column >= 0) {
    line += ':';
    line += std::to_string(mark.line + 1);
    line += ':';
    line += std::to_string(mark.column + 1);
  }
  line += ": ";
  if (!object.empty()) line.append(object);
  if (!field.empty()) {
    if (!object.empty()) line += ' ';
    line.append(field);
  }
  if (!object.empty() || !field.empty()) line += ": ";
  line.append(message);
  return line;
}

void LoadErrors::add(std::string_view file, const YamlMark& mark, std::string_view object, std::string_view field,
                     std::string_view message) {
  // The key is the line without its object path, so the same fault met on a second object is
  // dropped here.
  if (full_ || (!object.empty() && !seen_.insert(format(file, mark, {}, field, message)).second)) return;
  add_line(format(file, mark, object, field, message));
}

void LoadErrors::add_asset_error(std::string_view file, const YamlMark& mark, std::string_view object,
                                 std::string_view field, std::string_view error) {
  std::size_t start = 0;
  bool first = true;
  // With <= an empty error still runs once and yields "cannot load asset". Later empty parts, such
  // as the one after a trailing newline, are skipped.
  while (start <= error.size()) {
    const std::size_t end = error.find('\n', start);
    const std::string_view part = error.substr(start, end == std::string_view::npos ? error.npos : end - start);
    if (first)
      add(file, mark, object, field, part.empty() ? std::string_view("cannot load asset") : part);
    else if (!part.empty())
      add_line(std::string(part));
    first = false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

void LoadErrors::add_line(std::string line) {
  if (full_ || !seen_.insert(line).second) return;
  // Duplicates were turned away above, so only a 1001st distinct line triggers the notice, and
  // lines_ ends with 1001 entries.
  if (lines_.size() == kMaxLines) {
    full_ = true;
    lines_.push_back("more than " + std::to_string(kMaxLines) + " errors; the rest are left out");
    return;
  }
  lines_.push_back(std::move(line));
}

std::string LoadErrors::joined() const {
  std::string out;
  for (const auto& l : lines_) {
    if (!out.empty()) out += '\n';
    out += l;
  }
  return out;
}

}  // namespace engine
