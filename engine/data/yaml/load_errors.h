#pragma once
// The problems found while loading content files, collected (never stopping at the first), one line
// each:
//   file:line:col: /object/path [Component].field: message
// Line and column are 1-based and point at the offending YAML node. A problem that is not about a
// field drops "[Component].field"; one not about an object drops the object path too; one with no
// position in a file (the file itself is missing) drops line and column.
//
// A problem is reported once, with the first object it is found on: a mistake in a prefab or a grid
// template is one line however many objects are built from it. Past 1000 lines (only input that
// repeats itself through aliases gets there) one last line says that the rest were left out.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/data/yaml/yaml_node.h"

namespace engine {

class LoadErrors {
 public:
  static std::string format(std::string_view file, const YamlMark& mark, std::string_view object,
                            std::string_view field, std::string_view message);

  void add(std::string_view file, const YamlMark& mark, std::string_view object, std::string_view field,
           std::string_view message);
  void add(std::string_view file, const YamlMark& mark, std::string_view message) {
    add(file, mark, {}, {}, message);
  }
  // A problem with the file as a whole (it cannot be reached or read).
  void add(std::string_view file, std::string_view message) { add(file, YamlMark::null_mark(), message); }
  // An asset failed to load. Its error's first line is the reason, said at this place; further lines
  // are the asset file's own problems, already formatted, and are kept as they are.
  void add_asset_error(std::string_view file, const YamlMark& mark, std::string_view object, std::string_view field,
                       std::string_view error);
  // A line formatted elsewhere.
  void add_line(std::string line);

  bool empty() const { return lines_.empty(); }
  std::size_t size() const { return lines_.size(); }
  const std::vector<std::string>& lines() const { return lines_; }
  // Appends every line to out.
  void append_to(std::vector<std::string>& out) const { out.insert(out.end(), lines_.begin(), lines_.end()); }
  // All lines joined by newlines.
  std::string joined() const;

 private:
  static constexpr std::size_t kMaxLines = 1000;

  std::vector<std::string> lines_;
  bool full_ = false;
  // Lines given, and places (the line without its object path) reported.
  std::unordered_set<std::string> seen_;
};

}  // namespace engine
