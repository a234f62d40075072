/*
 * Sorts a map's entries once, in the constructor, into accepted ones and problems; the lookups
 * then search the accepted ones. Callers should go through problems() themselves, since nothing
 * here reports them.
 */
#include "engine/data/yaml/key_map.h"

#include <algorithm>

#include "engine/data/yaml/yaml_values.h"

namespace engine {

KeyMap::KeyMap(const YamlNode& map, std::initializer_list<std::string_view> allowed, std::string_view what) {
  entries_.reserve(map.size());
  for (auto it = map.begin(); it != map.end(); ++it) {
    const YamlNode& key = it->first;
    if (!key.is_scalar()) {
      problems_.push_back({key.mark(), "keys are plain names, got " + ValueReader::describe(key)});
      continue;
    }
    const std::string_view name = key.scalar();
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
      std::string list;
      for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      // For a call with the key "tgt" this reads: unknown key 'tgt' in a call (keys: target, call,
      // arg).
      problems_.push_back(
          {key.mark(), "unknown key '" + key.scalar() + "' in " + std::string(what) + " (keys: " + list + ")"});
      continue;
    }
    // The first entry is kept and a repeat is only noted.
    if (find(name)) {
      problems_.push_back({key.mark(), "'" + key.scalar() + "' written twice"});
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

const YamlNode& KeyMap::value(std::string_view key) const {
  // Shared by all maps, so an absent key can still return a reference. A reference to a present
  // value lasts only as long as this KeyMap.
  static const YamlNode undefined;
  const Entry* e = find(key);
  return e ? e->value : undefined;
}

YamlMark KeyMap::mark(std::string_view key) const {
  const Entry* e = find(key);
  return e ? ValueReader::mark_of(e->value, e->key) : YamlMark::null_mark();
}

YamlMark KeyMap::key_mark(std::string_view key) const {
  const Entry* e = find(key);
  return e ? e->key.mark() : YamlMark::null_mark();
}

}  // namespace engine
