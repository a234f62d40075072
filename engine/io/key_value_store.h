#pragma once
// Integers by string key, kept in one file (the platform picks the user's data folder). It holds the
// player's progress, so it must survive crashes and power loss, and a damaged file must never stop
// the game:
// - Every change is written at once and atomically: a temporary file next to the store is written,
//   flushed and synced, then renamed over the old file. A failed write returns false and leaves the
//   old file as it was; the new value still holds for this session.
// - The data folder may be shared with others, so the temporary file gets a random name and is
//   created exclusively: a file or link someone put there is never written through. Temporary files
//   a cut-short write left ("<file>.tmp-<hex>", or "<file>.tmp") are removed when the store is read.
// - The file is plain text: a header line, one "key value" line per entry (sorted by key), and a
//   last line "end <entry count> <CRC-32 of everything before it>", so a cut-off file is detected.
// - A missing file reads as empty. A damaged one (cut off, wrong checksum, bad header or entries,
//   larger than max_file_bytes, unreadable) reads as empty and is moved aside to
//   "<file>.damaged-<n>" (the first n not yet taken) for inspection; the next write makes a fresh file.
// - Something that is not a regular file at the path (a folder, a device) is left alone: the store
//   reads as empty and every write is refused.
// - Keys are 1..200 printable ASCII characters without spaces; other keys are refused.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
 public:
  static constexpr std::uintmax_t max_file_bytes = 1u << 20;
  static constexpr std::size_t max_key_length = 200;
  // The first line of every store file.
  static constexpr std::string_view header = "kv-store 1";

  // Reads the file at once (see above for what happens to a damaged one).
  explicit KeyValueStore(std::filesystem::path file);

  const std::filesystem::path& path() const { return path_; }
  bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
  int get(std::string_view key, int fallback = 0) const;
  // False when the key is refused (nothing changes) or the file could not be written.
  bool set(std::string_view key, int value);
  // Removes every entry; false when the file could not be written.
  bool delete_all();
  std::size_t size() const { return values_.size(); }

  static bool valid_key(std::string_view key);

  // What went wrong with the last load or write, for the log; empty when nothing did.
  const std::string& last_error() const { return last_error_; }
  // Where a damaged file found when loading was moved, or empty.
  const std::filesystem::path& damaged_copy() const { return damaged_copy_; }

 private:
  void load();
  void set_aside(const std::string& why);
  bool write();

  std::filesystem::path path_;
  std::map<std::string, int, std::less<>> values_;
  std::string last_error_;
  std::filesystem::path damaged_copy_;
};

}  // namespace engine
