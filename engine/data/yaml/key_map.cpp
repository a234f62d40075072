#include "engine/data/yaml/key_map.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/data/yaml/yaml_values.h"

namespace engine {

KeyMap::KeyMap(const YAML::Node& map, std::initializer_list<std::string_view> allowed, std::string_view what) {
  for (auto it = map.begin(); it != map.end(); ++it) {
    const YAML::Node key = it->first;
    if (!key.IsScalar()) {
      problems_.push_back({key.Mark(), "keys are plain names, got " + ValueReader::describe(key)});
      continue;
    }
    const std::string& name = key.Scalar();
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
      std::string list;
      for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      problems_.push_back({key.Mark(), "unknown key '" + name + "' in " + std::string(what) + " (keys: " + list + ")"});
      continue;
    }
    if (find(name)) {
      problems_.push_back({key.Mark(), "'" + name + "' written twice"});
      continue;
    }
    entries_.push_back({name, key, it->second});
  }
}

const KeyMap::Entry* KeyMap::find(std::string_view key) const {
  for (const auto& e : entries_)
    if (e.name == key) return &e;
  return nullptr;
}

YAML::Node KeyMap::value(std::string_view key) const {
  const Entry* e = find(key);
  return e ? e->value : YAML::Node(YAML::NodeType::Undefined);
}

YAML::Mark KeyMap::mark(std::string_view key) const {
  const Entry* e = find(key);
  return e ? ValueReader::mark_of(e->value, e->key) : YAML::Mark::null_mark();
}

YAML::Mark KeyMap::key_mark(std::string_view key) const {
  const Entry* e = find(key);
  return e ? e->key.Mark() : YAML::Mark::null_mark();
}

}  // namespace engine
