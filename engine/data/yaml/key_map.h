#pragma once
// The entries of a YAML map whose keys come from a fixed set (an object, a grid, a clip...). Keys
// that are not plain names, not in the set or written twice are problems; they are returned rather
// than reported because the caller may only know the object they belong to after reading the map.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/yaml/yaml_node.h"

namespace engine {

class KeyMap {
 public:
  struct Problem {
    YamlMark mark;
    std::string message;
  };

  KeyMap() = default;
  // what names the map in messages ("an object", "a grid").
  KeyMap(const YamlNode& map, std::initializer_list<std::string_view> allowed, std::string_view what);

  bool has(std::string_view key) const { return find(key) != nullptr; }
  // The value (an undefined node when absent).
  const YamlNode& value(std::string_view key) const;
  // Where the value sits (its key when it is written as nothing); where the key sits.
  YamlMark mark(std::string_view key) const;
  YamlMark key_mark(std::string_view key) const;
  const std::vector<Problem>& problems() const { return problems_; }

 private:
  struct Entry {
    std::string_view name;  // the key's text, kept alive by the key's document
    YamlNode key;
    YamlNode value;
  };
  const Entry* find(std::string_view key) const;

  std::vector<Entry> entries_;
  std::vector<Problem> problems_;
};

}  // namespace engine
