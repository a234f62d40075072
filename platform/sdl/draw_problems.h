#pragma once
// Problems met while drawing (a picture that cannot be decoded, a font that cannot be opened). Each
// is logged through SDL once, under a key naming its file, and kept for tests and diagnostics; the
// frame goes on without the item.
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class DrawProblems {
 public:
  // Logs and keeps the message unless a problem with the same key was reported before.
  void report_once(const std::string& key, std::string message);
  bool reported(const std::string& key) const { return keys_.count(key) > 0; }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::unordered_set<std::string> keys_;
  std::vector<std::string> messages_;
};

}  // namespace engine
