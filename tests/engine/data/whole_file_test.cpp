// Files read whole are held to their limit, whatever stands at the path: a file, a device that never
// ends, a pipe with or without a writer.
#include "engine/data/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "loader_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(WholeFile, IsReadUpToItsLimitAndRefusedBeyondIt) {
  loader_test::TempContent dir;
  const fs::path folder = dir.root() / "folder";
  fs::create_directories(folder);
  auto file_of = [&](const std::string& name, const std::string& bytes) {
    loader_test::TempContent::write_file(dir.root() / name, bytes);
    return dir.root() / name;
  };
  const fs::path idle_pipe = dir.root() / "idle_pipe";
  ASSERT_EQ(::mkfifo(idle_pipe.c_str(), 0600), 0);
  const fs::path full_pipe = dir.root() / "full_pipe";
  ASSERT_EQ(::mkfifo(full_pipe.c_str(), 0600), 0);
  // Held open for writing, so the reader meets data and a writer that has not finished.
  const int writer = ::open(full_pipe.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "0123456789ab", 12), 12);

  constexpr std::uintmax_t limit = 10;
  const std::string too_large = "larger than the limit of 10 bytes";
  const struct {
    const char* what;
    fs::path file;
    std::string bytes;  // what is read, when it is
    std::string why;    // the start of why it is not
  } cases[] = {
      {"a file at the limit", file_of("ten", "0123456789"), "0123456789", ""},
      {"an empty file", file_of("empty", ""), "", ""},
      {"a file one byte over", file_of("eleven", "0123456789a"), "", too_large},
      {"a device without end", "/dev/zero", "", too_large},
      {"a pipe no one writes to", idle_pipe, "", ""},
      {"a pipe holding more than the limit", full_pipe, "", too_large},
      {"a missing file", dir.root() / "missing", "", "cannot be opened: No such file or directory"},
      {"a folder", folder, "", "cannot be read: Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string out = "left over";
    std::string why;
    EXPECT_EQ(read_whole_file(c.file, limit, out, why), c.why.empty());
    EXPECT_EQ(out, c.bytes);
    EXPECT_EQ(why.substr(0, c.why.size()), c.why) << why;
  }
  ::close(writer);

  EXPECT_EQ(too_large_text(64u << 20), "larger than the limit of 64 MiB (67108864 bytes)");
  EXPECT_EQ(too_large_text(8u << 10), "larger than the limit of 8 KiB (8192 bytes)");
}

}  // namespace
}  // namespace engine
