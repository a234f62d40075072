#pragma once
// The catalogue's sounds, each rendered once per test run when first asked for: the music takes a
// moment to make, and a test run on its own should make only what it looks at.
#include <map>
#include <string>
#include <string_view>

#include "tools/sounds/sound_catalog.h"

namespace vetrik::sounds::test {

inline const Samples& rendered(std::string_view name) {
  static std::map<std::string, Samples, std::less<>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    const SoundInfo* s = find_sound(name);
    it = cache.emplace(std::string(name), s ? s->render() : Samples{}).first;
  }
  return it->second;
}

}  // namespace vetrik::sounds::test
