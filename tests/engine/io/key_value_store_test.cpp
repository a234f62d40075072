// The key-value store: round trips, atomic writes, damaged files set aside, refused keys, and
// writes that fail.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <random>

#include "engine/io/crc32.h"
#include "engine/io/key_value_store.h"
#include "temp_dir.h"

namespace engine {
namespace {

using test::read_file;
using test::TempDir;
using test::write_file;
namespace fs = std::filesystem;

// Eight lowercase hex digits padded with zeros, so 0x1a gives "0000001a"; the ninth byte of the
// buffer holds the terminating NUL.
std::string hex8(std::uint32_t v) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

// Closes a body (header and entry lines) with a correct end line, so that only the body is wrong.
std::string with_end(const std::string& body, std::size_t count) {
  // The checksum covers the header and entries but not the end line itself. The count is taken
  // from the caller and not worked out from the body, so a case can claim a wrong number under a
  // correct checksum.
  return body + "end " + std::to_string(count) + " " + hex8(crc32(body)) + "\n";
}

fs::path damaged(const fs::path& file, int n) {
  fs::path p = file;
  p += ".damaged-" + std::to_string(n);
  return p;
}

class Store : public ::testing::Test {
 protected:
  // Must stay declared before file, whose initializer uses it.
  TempDir dir;
  fs::path file = dir / "progress.txt";
};

TEST(Crc32, MatchesTheStandardCheckValue) {
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc32(""), 0u);
}

TEST_F(Store, ValuesRoundTripThroughTheFile) {
  {
    KeyValueStore s(file);
    EXPECT_EQ(s.size(), 0u);
    EXPECT_TRUE(s.set("level1_stars", 3));
    EXPECT_TRUE(s.set("min", INT_MIN));
    EXPECT_TRUE(s.set("max", INT_MAX));
    // Replaces the value 3 set above, which is why the size below is 4 after five calls.
    EXPECT_TRUE(s.set("level1_stars", 2));
    EXPECT_TRUE(s.set("a!~{}", -5));
    EXPECT_EQ(s.path(), file);
  }
  // The first store is gone by now, so these values can only have come from the file.
  KeyValueStore s(file);
  EXPECT_EQ(s.size(), 4u);
  EXPECT_EQ(s.get("level1_stars"), 2);
  EXPECT_EQ(s.get("min"), INT_MIN);
  EXPECT_EQ(s.get("max"), INT_MAX);
  EXPECT_EQ(s.get("a!~{}"), -5);
  EXPECT_TRUE(s.has("max"));
  EXPECT_FALSE(s.has("level2_stars"));
  // A missing key reads as 0 or as the caller's fallback, so only has() tells it from a key stored
  // with the value 0.
  EXPECT_EQ(s.get("level2_stars"), 0);
  EXPECT_EQ(s.get("level2_stars", 7), 7);
  EXPECT_TRUE(s.last_error().empty()) << s.last_error();

  EXPECT_TRUE(s.delete_all());
  EXPECT_FALSE(s.has("max"));
  // Opening the file again shows that delete_all() emptied it on disk and not just in memory.
  EXPECT_EQ(KeyValueStore(file).size(), 0u);
}

TEST_F(Store, FileIsPlainTextSortedByKeyWithACheckedEndLine) {
  KeyValueStore s(file);
  s.set("b", 2);
  s.set("a", -1);
  // The keys were set as b, then a; the file lists a first. The 2 in the end line is the number of
  // entries.
  EXPECT_EQ(read_file(file), with_end("kv-store 1\na -1\nb 2\n", 2));
}

TEST_F(Store, MissingFileReadsEmptyAndTheFirstWriteMakesItsFolder) {
  const fs::path nested = dir / "user" / "data" / "store.txt";
  KeyValueStore s(nested);
  EXPECT_EQ(s.size(), 0u);
  EXPECT_TRUE(s.last_error().empty());
  EXPECT_TRUE(s.damaged_copy().empty());
  EXPECT_TRUE(dir.names() == std::vector<std::string>{}) << "reading creates nothing";
  EXPECT_TRUE(s.set("x", 1));
  EXPECT_EQ(KeyValueStore(nested).get("x"), 1);
}

TEST_F(Store, WritesLeaveNoTemporaryFileBehind) {
  KeyValueStore s(file);
  for (const char* key : {"k0", "k1", "k2", "k3"}) ASSERT_TRUE(s.set(key, 1));
  ASSERT_TRUE(s.delete_all());
  ASSERT_TRUE(s.set("last", 1));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"progress.txt"});
}

// With --data-dir on a shared folder another user may plant links beside the store. A link where
// the temporary file went (before the store is read, or while it is in use) never leads a write
// elsewhere: the victim stays as it was and the store is a regular file of its own.
TEST_F(Store, LinksPlantedBesideTheStoreAreNeverWrittenThrough) {
  const fs::path victim = dir / "victim.txt";
  write_file(victim, "the player's own file");
  fs::path old_temp = file;
  old_temp += ".tmp";
  const fs::path stale = fs::path(old_temp.string() + "-0123456789abcdef");

  fs::create_symlink(victim, old_temp);
  fs::create_symlink(victim, stale);
  KeyValueStore s(file);
  // symlink_status looks at the link itself. A plain exists(path) follows it, and would report a
  // dangling link as absent.
  EXPECT_FALSE(fs::exists(fs::symlink_status(old_temp))) << "a stale temporary link is removed, not followed";
  EXPECT_FALSE(fs::exists(fs::symlink_status(stale)));
  ASSERT_TRUE(s.set("a", 1));

  // This link appears while the store is open, after the clean-up on opening. The write has to
  // succeed around it, and the link is still listed afterwards; opening the store once more is
  // what clears it.
  fs::create_symlink(victim, old_temp);
  ASSERT_TRUE(s.set("b", 2)) << s.last_error();

  EXPECT_EQ(read_file(victim), "the player's own file");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  EXPECT_EQ(read_file(file), with_end("kv-store 1\na 1\nb 2\n", 2));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"progress.txt", "progress.txt.tmp", "victim.txt"}));
  EXPECT_EQ(KeyValueStore(file).get("b"), 2);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"progress.txt", "victim.txt"}));
}

// The contents come from a function, so each case, the oversized one included, builds its bytes
// when its test runs and not while the table is initialized.
struct DamageCase {
  const char* name;
  std::function<std::string()> bytes;
};

// GoogleTest finds this by argument lookup and shows the case's name in its messages in place of
// the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

std::string valid_two_entries() { return with_end("kv-store 1\na 1\nb 2\n", 2); }

// The output of mt19937 for a given seed is fixed by the C++ standard, so a failing case can be
// repeated with the same bytes.
std::string random_bytes(std::uint32_t seed, std::size_t n) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

// Adds entries until the body first exceeds the limit. The keys key0, key1 and so on are distinct,
// n ends as the number of entries, and the checksum is right, so size is the only ground for
// refusing the file.
std::string huge_but_well_formed() {
  std::string body = "kv-store 1\n";
  std::size_t n = 0;
  while (body.size() <= KeyValueStore::max_file_bytes) body += "key" + std::to_string(n++) + " 1\n";
  return with_end(body, n);
}

// Cases built with with_end carry a correct checksum, so a reader that checked nothing else would
// accept them. In wrong_checksum, the position of "a 1" plus 2 is the value's digit: 1 becomes 7
// while the end line stays as it was. The names become test names, so they must be unique and hold
// only letters, digits and underscores.
const DamageCase damage_cases[] = {
    {"empty", [] { return std::string(); }},
    {"cut_before_end_line", [] { std::string s = valid_two_entries(); return s.substr(0, s.find("end")); }},
    {"cut_inside_end_line", [] { std::string s = valid_two_entries(); return s.substr(0, s.size() - 3); }},
    {"last_newline_missing", [] { std::string s = valid_two_entries(); s.pop_back(); return s; }},
    {"random_bytes", [] { return random_bytes(1, 4096); }},
    {"random_bytes_after_header", [] { return "kv-store 1\n" + random_bytes(2, 300); }},
    {"wrong_checksum", [] { std::string s = valid_two_entries(); s[s.find("a 1") + 2] = '7'; return s; }},
    {"checksum_not_hex", [] { return "kv-store 1\na 1\nend 1 zzzzzzzz\n"; }},
    {"bad_header", [] { return with_end("kv-store 2\na 1\n", 1); }},
    {"no_header", [] { return with_end("a 1\n", 1); }},
    {"count_too_high", [] { return with_end("kv-store 1\na 1\n", 2); }},
    {"count_too_low", [] { return with_end("kv-store 1\na 1\nb 2\n", 1); }},
    {"duplicate_key", [] { return with_end("kv-store 1\na 1\na 2\n", 2); }},
    {"value_not_a_number", [] { return with_end("kv-store 1\na one\n", 1); }},
    {"value_too_large", [] { return with_end("kv-store 1\na 99999999999\n", 1); }},
    {"entry_without_value", [] { return with_end("kv-store 1\na\n", 1); }},
    {"key_with_control_character", [] { return with_end("kv-store 1\na\tb 1\n", 1); }},
    {"windows_line_endings", [] { return with_end("kv-store 1\r\na 1\r\n", 1); }},
    {"larger_than_the_limit", huge_but_well_formed},
};

// Store already derives from Test, so WithParamInterface adds just the parameter; TestWithParam
// would bring in a second Test base.
class DamagedStore : public Store, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStore, ReadsEmptyKeepsTheFileAsideAndWritesAFreshOne) {
  const std::string bytes = GetParam().bytes();
  write_file(file, bytes);
  {
    KeyValueStore s(file);
    EXPECT_EQ(s.size(), 0u);
    EXPECT_FALSE(s.has("a"));
    EXPECT_EQ(s.damaged_copy(), damaged(file, 1));
    EXPECT_NE(s.last_error().find("damaged"), std::string::npos) << s.last_error();
    // The move happens while the store is being opened, before any write, so the path is free for
    // the fresh file.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(read_file(damaged(file, 1)), bytes) << "the damaged file is kept as it was";

    EXPECT_TRUE(s.set("a", 7));
  }
  KeyValueStore again(file);
  EXPECT_EQ(again.get("a"), 7);
  // The rewritten file is valid: opening it sets nothing aside, and the first copy remains the
  // only one.
  EXPECT_TRUE(again.damaged_copy().empty());
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"progress.txt", "progress.txt.damaged-1"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore, ::testing::ValuesIn(damage_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The first store moves its file to damaged-1 and writes a new one; the second takes damaged-2.
// With 3 already occupied by a foreign file, the third store must go on to 4 and not overwrite it.
TEST_F(Store, RepeatedDamageKeepsEveryCopyUnderItsOwnName) {
  write_file(file, "first damage");
  KeyValueStore(file).set("a", 1);
  write_file(file, "second damage");
  write_file(damaged(file, 3), "left by someone");
  KeyValueStore second(file);
  EXPECT_EQ(second.damaged_copy(), damaged(file, 2));
  write_file(file, "third damage");
  KeyValueStore third(file);
  EXPECT_EQ(third.damaged_copy(), damaged(file, 4)) << "3 is taken";

  EXPECT_EQ(read_file(damaged(file, 1)), "first damage");
  EXPECT_EQ(read_file(damaged(file, 2)), "second damage");
  EXPECT_EQ(read_file(damaged(file, 3)), "left by someone");
  EXPECT_EQ(read_file(damaged(file, 4)), "third damage");
}

// Tries each proper prefix, from 0 bytes up to the whole file without its last newline.
TEST_F(Store, EveryTruncationOfAValidFileIsDetected) {
  {
    KeyValueStore s(file);
    s.set("alpha", 1);
    s.set("beta", -22);
    s.set("gamma", 333);
  }
  const std::string full = read_file(file);
  // Shows that the uncut file is accepted with three entries, so a size of 0 in the loop means the
  // cut was noticed.
  ASSERT_EQ(KeyValueStore(file).size(), 3u);
  for (std::size_t n = 0; n < full.size(); ++n) {
    write_file(file, full.substr(0, n));
    KeyValueStore s(file);
    EXPECT_EQ(s.size(), 0u) << "cut to " << n << " bytes";
    EXPECT_EQ(s.damaged_copy(), damaged(file, 1)) << "cut to " << n << " bytes";
    // Frees the number 1 again; otherwise the next round would find its copy under damaged-2.
    fs::remove(damaged(file, 1));
  }
}

// A folder or a device at the store's path (a misconfigured data folder, /dev/null) is never moved
// or replaced: the store reads as empty and refuses to write.
TEST_F(Store, SomethingOtherThanAFileIsLeftAlone) {
  fs::create_directory(file);
  KeyValueStore s(file);
  EXPECT_EQ(s.size(), 0u);
  EXPECT_FALSE(fs::exists(damaged(file, 1)));
  EXPECT_FALSE(s.set("a", 1));
  EXPECT_TRUE(fs::is_directory(file));
  // A write that put its temporary file inside the folder would show up here.
  EXPECT_TRUE(fs::is_empty(file));

  KeyValueStore device("/dev/null");
  EXPECT_EQ(device.size(), 0u);
  EXPECT_FALSE(device.set("a", 1));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_FALSE(fs::exists("/dev/null.tmp"));
}

TEST_F(Store, InvalidKeysAreRefusedAndNothingIsWritten) {
  // The string with a NUL needs its length given, since construction from the bare literal would
  // stop at the NUL and yield the valid key "nul". The 201 characters are one more than the
  // longest key allowed.
  const std::string cases[] = {"", "two words", "tab\there", "line\nbreak", std::string(201, 'k'),
                               "ключ", std::string("nul\0", 4), "del\x7f"};
  KeyValueStore s(file);
  for (const std::string& key : cases) {
    EXPECT_FALSE(s.set(key, 1)) << '"' << key << '"';
    EXPECT_FALSE(s.has(key));
  }
  // A refused key does not even create an empty store file.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(s.set(std::string(200, 'k'), 1)) << "200 characters are allowed";
  EXPECT_EQ(KeyValueStore(file).get(std::string(200, 'k')), 1);
}

TEST_F(Store, FailedWriteKeepsTheOldFileAndTheSessionValue) {
  const fs::path folder = dir / "data";
  const fs::path nested = folder / "progress.txt";
  KeyValueStore s(nested);
  ASSERT_TRUE(s.set("a", 1));
  const std::string before = read_file(nested);
  // A plain file where the store's folder was makes the write fail whoever runs the test.
  fs::rename(folder, dir / "away");
  // With a plain file in the folder's place, the path below it can be neither opened nor created,
  // even by root, whom permissions would not stop.
  write_file(folder, "");
  EXPECT_FALSE(s.set("a", 2));
  EXPECT_FALSE(s.last_error().empty());
  EXPECT_EQ(s.get("a"), 2) << "the game goes on with the new value";
  fs::remove(folder);
  fs::rename(dir / "away", folder);
  EXPECT_EQ(read_file(nested), before);
  // The disk still holds 1 while the open store holds 2: a failed set() changes memory only.
  EXPECT_EQ(KeyValueStore(nested).get("a"), 1);

  // A write saves all the entries in memory, not just the one being set, so the 2 that failed to
  // reach the disk earlier goes out together with b.
  EXPECT_TRUE(s.set("b", 3));
  KeyValueStore reread(nested);
  EXPECT_EQ(reread.get("a"), 2);
  EXPECT_EQ(reread.get("b"), 3);
}

TEST_F(Store, FailedRenameRemovesTheTemporaryFile) {
  // The store is opened while the path is still free, so the failure belongs to the write and not
  // to the opening.
  KeyValueStore s(file);
  // A folder that appears where the store file was cannot be renamed over.
  fs::create_directories(file / "inside");
  EXPECT_FALSE(s.set("a", 1));
  // The folder is the only entry left, so the failed write took its temporary file away again.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"progress.txt"});
  EXPECT_TRUE(fs::is_directory(file / "inside"));
}

// Runs check where the folder cannot be written: as an unprivileged user in a child process when
// the tests run as root (whom permissions do not stop), otherwise here with the folder made
// read-only. check must not use test assertions: it returns what went wrong, or "".
std::string in_read_only_folder(const fs::path& folder, const std::function<std::string()>& check) {
  if (::geteuid() != 0) {
    // Read and execute let the owner list and enter the folder, but creating, renaming or deleting
    // entries needs write permission.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    std::string result = check();
    // Gives write permission back so that the test can go on and the folder can be deleted.
    fs::permissions(folder, fs::perms::owner_all);
    return result;
  }
  // Readable by others, writable by nobody else, whatever the umask.
  const auto others_read = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::others_read;
  fs::permissions(folder, others_read | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), others_read);
  // Empties the stdio buffers before the fork, so the child holds no copy of pending output that
  // could be printed twice.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    constexpr uid_t nobody = 65534;
    // The group has to change first: once setuid has given up root, setgid to another group would
    // be refused.
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
    // The child works on a copy of the parent's memory, so whatever check changes there is lost.
    // The parent learns only the exit code: 0 for success, 1 for a reported problem, 2 when the
    // user could not be switched. Leaving through _exit skips destructors, so the child does not
    // delete the folder the parent still uses.
    const std::string result = check();
    if (!result.empty()) std::fprintf(stderr, "%s\n", result.c_str());
    ::_exit(result.empty() ? 0 : 1);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return "cannot run the check in a child process";
  // True when a signal ended the child; WEXITSTATUS has a meaning only after a normal exit.
  if (!WIFEXITED(status)) return "the check crashed";
  if (WEXITSTATUS(status) == 2) return "cannot switch to an unprivileged user";
  return WEXITSTATUS(status) == 0 ? "" : "the check failed (see its output above)";
}

TEST_F(Store, ReadOnlyFolderRefusesWritesAndKeepsEverything) {
  ASSERT_TRUE(KeyValueStore(file).set("a", 1));
  const fs::path broken = dir / "broken.txt";
  write_file(broken, "not a store");
  const std::string before = read_file(file);

  // The stores are opened inside the check, so loading also runs without write permission. The
  // valid file and the broken one are both written beforehand, while the folder still allows it.
  const std::string problem = in_read_only_folder(dir.path(), [&]() -> std::string {
    KeyValueStore s(file);
    if (s.get("a") != 1) return "the old value is not read";
    if (s.set("a", 2)) return "set() reported success in a read-only folder";
    if (s.get("a") != 2) return "the session lost the new value";
    if (s.delete_all()) return "delete_all() reported success in a read-only folder";
    KeyValueStore damaged_store(broken);
    if (damaged_store.size() != 0) return "a damaged file did not read as empty";
    if (damaged_store.set("b", 1)) return "set() over a damaged file reported success";
    return "";
  });
  EXPECT_EQ(problem, "");
  EXPECT_EQ(read_file(file), before);
  EXPECT_EQ(read_file(broken), "not a store") << "a damaged file that cannot be moved stays as it was";
  // Neither a temporary file nor a damaged copy has appeared.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"broken.txt", "progress.txt"}));
}

}  // namespace
}  // namespace engine
