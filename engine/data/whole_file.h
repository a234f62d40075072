#pragma once
// Reading a file whole, held to a limit. Whatever stands at the path (a file someone made huge, a
// device such as /dev/zero, a pipe) is read to at most limit + 1 bytes, so no file the program reads
// whole can exhaust its memory; a pipe no one writes to reads as empty instead of waiting.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// The file's bytes in out; false with why: "cannot be opened: ...", "cannot be read: ...", or
// "larger than the limit of 64 MiB (67108864 bytes)".
bool read_whole_file(const std::filesystem::path& file, std::uintmax_t limit, std::string& out, std::string& why);
// The why for a file larger than limit, for those that learn a size without reading.
std::string too_large_text(std::uintmax_t limit);

}  // namespace engine
