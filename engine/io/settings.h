#pragma once
// The content's settings: named text values that the game reads and people may change without
// touching code (addresses of outside documents, for example). Found as a service:
// engine.find_service<Settings>(). The host fills it from content/settings.yaml.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
  // The value, or the fallback when the key is not set.
  std::string get(std::string_view key, std::string_view fallback = {}) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
  }
  const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
