#pragma once
// Lists of maps inside content files (a clip's curves and events, an animator's transitions).
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/data/yaml/key_map.h"
#include "engine/data/yaml/yaml_values.h"

namespace engine {

// Reads an optional list of maps written under `key` (absent or null: none). A value that is not a
// list, an item that is not a map (`shape` says what an item looks like) and the items' own key
// problems go to fail(mark, message); fn(item, item_keys) is called for every map item.
template <class Fail, class Fn>
void for_each_listed_map(const KeyMap& keys, std::string_view key, std::initializer_list<std::string_view> allowed,
                         std::string_view what, std::string_view shape, Fail&& fail, Fn&& fn) {
  const YamlNode& list = keys.value(key);
  if (!keys.has(key) || ValueReader::is_null(list)) return;
  if (!list.is_sequence()) {
    fail(keys.mark(key), std::string(key) + ": expected a list, got " + ValueReader::describe(list));
    return;
  }
  for (auto it = list.begin(); it != list.end(); ++it) {
    const YamlNode& node = *it;
    if (!node.is_map()) {
      fail(node.mark(), std::string(shape) + ", got " + ValueReader::describe(node));
      continue;
    }
    const KeyMap item(node, allowed, what);
    for (const auto& p : item.problems()) fail(p.mark, p.message);
    fn(node, item);
  }
}

}  // namespace engine
