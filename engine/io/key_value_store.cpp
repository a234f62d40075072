/*
 * Loads a map of integers from a checksummed text file and rewrites the whole file on each
 * accepted change. The constructor runs load, which clears leftover temporaries, reads the bytes
 * and hands them to parse; rejected content goes to set_aside and the map stays empty. Changes go
 * into values_ first, then write serializes the whole map to a temporary file and renames it over
 * path_. serialize and parse must agree byte for byte, since the checksum covers the raw text.
 */
#include "engine/io/key_value_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <system_error>

#include "engine/data/whole_file.h"
#include "engine/io/crc32.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Eight digits and the terminating zero fill the buffer. The zero padding matters: parse_hex8
// wants exactly eight digits, and two of these results make the 16-digit tag of a temporary name.
std::string hex8(std::uint32_t v) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

// from_chars stops at the first character that does not fit, so the end check refuses trailing
// text as in "12x"; overflow is reported through ec.
std::optional<std::uint64_t> parse_count(std::string_view s) {
  std::uint64_t v = 0;
  if (s.empty()) return std::nullopt;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<int> parse_int(std::string_view s) {
  int v = 0;
  if (s.empty()) return std::nullopt;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Accepts just the form hex8 writes, lowercase and eight long. Each digit shifts the value by four
// bits, so "0000001f" gives (1 << 4) | 15 = 31.
std::optional<std::uint32_t> parse_hex8(std::string_view s) {
  if (s.size() != 8) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else return std::nullopt;
    v = (v << 4) | static_cast<std::uint32_t>(d);
  }
  return v;
}

// Parses the whole file; on failure says why.
bool parse(std::string_view text, std::map<std::string, int, std::less<>>& out, std::string& why) {
  const std::string first = std::string(KeyValueStore::header) + '\n';
  if (text.substr(0, first.size()) != first) {
    why = "bad header";
    return false;
  }
  // The header matched, so text is not empty and back() is valid.
  if (text.back() != '\n') {
    why = "cut off (no end line)";
    return false;
  }
  // Starts before the final line break to find the one that closes the body. With the header,
  // "level 3" and "end 1 <8 digits>", it sits at index 18: the body is the first 19 bytes and the
  // footer the next 14. Because the footer is found by position, a key named "end" causes no
  // confusion.
  const std::size_t last_break = text.rfind('\n', text.size() - 2);
  if (last_break == std::string_view::npos || last_break + 1 < first.size()) {
    why = "cut off (no end line)";
    return false;
  }
  const std::string_view body = text.substr(0, last_break + 1);
  const std::string_view footer = text.substr(last_break + 1, text.size() - last_break - 2);

  // "end <count> <crc>"
  const std::size_t s1 = footer.find(' ');
  const std::size_t s2 = s1 == std::string_view::npos ? s1 : footer.find(' ', s1 + 1);
  if (s2 == std::string_view::npos || footer.substr(0, s1) != "end") {
    why = "cut off (no end line)";
    return false;
  }
  const auto count = parse_count(footer.substr(s1 + 1, s2 - s1 - 1));
  const auto crc = parse_hex8(footer.substr(s2 + 1));
  if (!count || !crc) {
    why = "malformed end line";
    return false;
  }
  // The body keeps its last line break, as the text did when serialize took the checksum.
  if (crc32(body) != *crc) {
    why = "checksum mismatch";
    return false;
  }

  std::uint64_t entries = 0;
  for (std::size_t pos = first.size(); pos < body.size();) {
    // The body ends with a line break, so this search succeeds for each line.
    const std::size_t eol = body.find('\n', pos);
    const std::string_view line = body.substr(pos, eol - pos);
    pos = eol + 1;
    const std::size_t space = line.find(' ');
    const std::string_view key = line.substr(0, space);
    const auto value = space == std::string_view::npos ? std::nullopt : parse_int(line.substr(space + 1));
    if (!KeyValueStore::valid_key(key) || !value) {
      why = "malformed entry on line " + std::to_string(entries + 2);
      return false;
    }
    if (!out.emplace(std::string(key), *value).second) {
      why = "key '" + std::string(key) + "' appears twice";
      return false;
    }
    ++entries;
  }
  if (entries != *count) {
    why = "the end line counts " + std::to_string(*count) + " entries, the file holds " +
          std::to_string(entries);
    return false;
  }
  return true;
}

// The map iterates in key order, so equal contents give identical text. The checksum is taken
// before the end line is appended, because parse computes it without that line.
std::string serialize(const std::map<std::string, int, std::less<>>& values) {
  std::string text = std::string(KeyValueStore::header) + '\n';
  for (const auto& [key, value] : values) text += key + ' ' + std::to_string(value) + '\n';
  const std::uint32_t crc = crc32(text);
  text += "end " + std::to_string(values.size()) + ' ' + hex8(crc) + '\n';
  return text;
}

std::string errno_text(int err) { return std::error_code(err, std::generic_category()).message(); }

// Writes all of text to the descriptor, through short writes and interruptions.
bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      // The interrupted call wrote nothing, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Temporary files are "<store>.tmp-<16 hex digits>"; older versions wrote "<store>.tmp".
constexpr std::string_view temp_suffix = ".tmp";
constexpr std::size_t temp_tag_digits = 16;

// The exact length and the digit check spare unrelated neighbours: for a store "save",
// "save.tmp-old" is kept.
bool is_our_temporary(const std::string& name, const std::string& store_name) {
  const std::string base = store_name + std::string(temp_suffix);
  if (name == base) return true;
  if (name.size() != base.size() + 1 + temp_tag_digits || !name.starts_with(base + '-')) return false;
  return std::all_of(name.end() - temp_tag_digits, name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// What a write cut short (a crash, a kill) left beside the store. unlink removes a link itself,
// never what it leads to.
void remove_stale_temporaries(const fs::path& store) {
  // A bare file name has an empty parent path, which cannot be opened as a folder.
  const fs::path folder = store.has_parent_path() ? store.parent_path() : fs::path(".");
  const std::string store_name = store.filename().string();
  std::error_code ec;
  // Cleanup is best effort: an iteration error ends the loop and a failed unlink is ignored.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (is_our_temporary(it->path().filename().string(), store_name)) ::unlink(it->path().c_str());
}

// A new temporary file beside the store under a name no one can have prepared: a random one,
// created exclusively, so that neither a file nor a link already there is ever opened.
int create_temporary(const fs::path& store, fs::path& temp) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The suffix is appended in place, so each attempt must start again from the store's path.
    temp = store;
    temp += std::string(temp_suffix) + '-' + hex8(random()) + hex8(random());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name collision earns another try; for other errors the caller reads errno.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file) : path_(std::move(file)) { load(); }

int KeyValueStore::get(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

// Spaces and line breaks would split an entry line wrongly. Bytes above 127 fail one of the two
// comparisons whether char is signed or unsigned.
bool KeyValueStore::valid_key(std::string_view key) {
  if (key.empty() || key.size() > max_key_length) return false;
  for (char c : key)
    if (c <= ' ' || c > '~') return false;
  return true;
}

bool KeyValueStore::set(std::string_view key, int value) {
  if (!valid_key(key)) {
    last_error_ = "key refused: keys are 1.." + std::to_string(max_key_length) +
                  " printable ASCII characters without spaces";
    return false;
  }
  // Memory changes before the file does. If the write fails, the value stays in the map and goes
  // out with the next write that succeeds.
  values_.insert_or_assign(std::string(key), value);
  return write();
}

bool KeyValueStore::delete_all() {
  values_.clear();
  return write();
}

void KeyValueStore::load() {
  values_.clear();
  std::error_code ec;
  const fs::file_status st = fs::status(path_, ec);
  // A missing file may also set ec, but that is the normal first run and not an error.
  if (ec && st.type() != fs::file_type::not_found) {
    last_error_ = path_.string() + ": " + ec.message();
    return;
  }
  // Something else stands at the path (a folder, a device): it is not ours to move or replace.
  if (st.type() != fs::file_type::regular && st.type() != fs::file_type::not_found) {
    last_error_ = path_.string() + ": not a regular file; the store starts empty";
    return;
  }
  // This runs even when the store is missing, since a first write cut short leaves just a
  // temporary.
  remove_stale_temporaries(path_);
  if (st.type() == fs::file_type::not_found) return;
  std::string bytes;
  std::string why;
  if (!read_whole_file(path_, max_file_bytes, bytes, why)) {
    set_aside(why);
    return;
  }
  if (bytes.empty()) {
    set_aside("empty");
    return;
  }
  // Parsing fills a separate map, so a file that fails halfway leaves no partial entries in
  // values_.
  std::map<std::string, int, std::less<>> parsed;
  if (!parse(bytes, parsed, why)) {
    set_aside(why);
    return;
  }
  values_ = std::move(parsed);
}

void KeyValueStore::set_aside(const std::string& why) {
  last_error_ = path_.string() + " is damaged (" + why + ")";
  for (std::uint64_t n = 1;; ++n) {
    fs::path candidate = path_;
    candidate += ".damaged-" + std::to_string(n);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as a taken name.
    const fs::file_type type = fs::symlink_status(candidate, ec).type();
    if (type == fs::file_type::not_found) {
      fs::rename(path_, candidate, ec);
      if (ec) {
        last_error_ += "; it could not be moved aside: " + ec.message();
        return;
      }
      damaged_copy_ = std::move(candidate);
      last_error_ += "; kept as " + damaged_copy_.string();
      return;
    }
    // A name we cannot even examine would stop the search forever.
    if (type == fs::file_type::none || type == fs::file_type::unknown) {
      last_error_ += "; it could not be moved aside: " + ec.message();
      return;
    }
  }
}

bool KeyValueStore::write() {
  std::error_code ec;
  // A failed status call gives a type that is neither of the two accepted ones, so it also refuses
  // the write.
  const fs::file_type existing = fs::status(path_, ec).type();
  if (existing != fs::file_type::not_found && existing != fs::file_type::regular) {
    last_error_ = path_.string() + ": not a regular file; nothing is written";
    return false;
  }
  const std::string text = serialize(values_);
  // load refuses larger files, so writing one would lose the data at the next start. The check
  // comes before the disk is touched.
  if (text.size() > max_file_bytes) {
    last_error_ = path_.string() + ": the store would exceed " + std::to_string(max_file_bytes) + " bytes";
    return false;
  }
  // The result is not checked here; if the folder is still missing, creating the temporary fails
  // and reports it.
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);

  fs::path temp;
  const int fd = create_temporary(path_, temp);
  if (fd < 0) {
    last_error_ = temp.string() + ": " + errno_text(errno);
    return false;
  }
  // The data is synced before the rename, so that after a power loss the store's name does not
  // lead to unwritten contents.
  bool ok = write_all(fd, text) && ::fsync(fd) == 0;
  // errno is saved at once because the close and unlink below may overwrite it.
  int err = ok ? 0 : errno;
  // A close error counts as a failed write, but does not replace an earlier cause.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && std::rename(temp.c_str(), path_.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    last_error_ = path_.string() + ": " + errno_text(err);
    return false;
  }
  // The rename itself lasts only once the folder's entry is on disk.
  const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
  // The new file is already in place here, so a failure to open or sync the folder does not fail
  // the write.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  // This also erases a message left by load; damaged_copy_ still tells where a damaged file went.
  last_error_.clear();
  return true;
}

}  // namespace engine
