/*
 * Reads the bytes at a path into a string, refusing content over the caller's limit. The size is
 * checked from fstat before reading, when the path is a regular file, and again as the bytes
 * arrive. On failure out is left empty and why holds the message.
 */
#include "engine/data/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

std::string errno_text(int err) { return std::error_code(err, std::generic_category()).message(); }

// Picks the largest unit that divides the size evenly: 67108864 gives "64 MiB (67108864 bytes)",
// while 1536 leaves 512 over and stays "1536 bytes".
std::string size_text(std::uintmax_t bytes) {
  constexpr std::uintmax_t mib = 1u << 20;
  constexpr std::uintmax_t kib = 1u << 10;
  const std::string exact = std::to_string(bytes) + " bytes";
  if (bytes >= mib && bytes % mib == 0) return std::to_string(bytes / mib) + " MiB (" + exact + ")";
  if (bytes >= kib && bytes % kib == 0) return std::to_string(bytes / kib) + " KiB (" + exact + ")";
  return exact;
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string too_large_text(std::uintmax_t limit) { return "larger than the limit of " + size_text(limit); }

bool read_whole_file(const std::filesystem::path& file, std::uintmax_t limit, std::string& out, std::string& why) {
  out.clear();
  // Opening a pipe for reading would wait for a writer; without blocking it opens at once, and
  // blocking is set again for the reads, which end when its writers do.
  const Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (d.fd < 0) {
    why = "cannot be opened: " + errno_text(errno);
    return false;
  }
  const int flags = ::fcntl(d.fd, F_GETFL);
  if (flags < 0 || ::fcntl(d.fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    why = "cannot be read: " + errno_text(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(d.fd, &st) == 0 && S_ISREG(st.st_mode)) {
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > limit) {
      why = too_large_text(limit);
      return false;
    }
    // The size is within the limit here, so the reservation is bounded too. It only saves
    // regrowing; the loop below decides where the content ends.
    out.reserve(static_cast<std::size_t>(size));
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(d.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = "cannot be read: " + errno_text(errno);
      out.clear();
      return false;
    }
    if (n == 0) return true;
    // Tested before appending, so out never exceeds limit, and content of exactly limit bytes
    // passes. This covers pipes, devices and files that grew after fstat.
    if (out.size() + static_cast<std::uintmax_t>(n) > limit) {
      why = too_large_text(limit);
      out.clear();
      return false;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace engine
