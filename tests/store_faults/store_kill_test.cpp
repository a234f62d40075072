// The store's writer killed (SIGKILL) while it writes: a child process keeps changing the store, one
// write after another, and is killed at a random moment or just as a file appears in the store's
// folder (the temporary file of a write). After each kill the store must read as it was before the
// write under way or after it, or as empty with the damaged file kept, and the game must start on it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "app/application_controller.h"
#include "games/register_game_types.h"
#include "app/scene_numbers.h"
#include "engine/io/key_value_store.h"
#include "platform/headless/harness.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int, std::less<>>;

constexpr int kKills = 300;
// Enough entries that a write takes a while to cut, and a mix of two states shows.
constexpr int kKeys = 64;

std::string key_of(int write) {
  std::string key = "k";
  key += std::to_string(write % kKeys);
  return key;
}

// The writes of a child, numbered from 1: write n sets one key to a value that tells round and write.
int value_of(int round, int write) { return round * 1'000'000 + write; }

Values values_of(const engine::KeyValueStore& store) {
  Values out;
  for (int k = 0; k < kKeys; ++k)
    if (store.has(key_of(k))) out[key_of(k)] = store.get(key_of(k));
  return out;
}

// The child: writes until it is killed (it never lives past its parent), telling the parent the
// number of each write that has returned.
[[noreturn]] void writer(const fs::path& file, int round, int report) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  engine::KeyValueStore store(file);
  for (int write = 1; write < 1'000'000; ++write) {
    const bool ok = store.set(key_of(write), value_of(round, write));
    const int said = ok ? write : -write;
    if (::write(report, &said, sizeof said) != sizeof said || !ok) ::_exit(1);
  }
  ::_exit(0);
}

class StoreKill : public ::testing::Test {
 protected:
  StoreKill() : dir_(fs::temp_directory_path() / ("vetrik-store-kill-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "store.txt";
  }
  ~StoreKill() override { fs::remove_all(dir_); }

  fs::path dir_;
  fs::path file_;
};

TEST_F(StoreKill, AKilledWriteLeavesTheOldOrTheNewStoreOrAnEmptyOneWithTheDamagedFileKept) {
  std::mt19937 rng(12);
  Values before;  // the store as the last check read it
  int at_creation = 0;
  int cut_writes = 0;
  std::map<std::string, int> outcomes;
  for (int round = 1; round <= kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    int report[2];
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir_.c_str(), IN_CREATE), 0);
    const bool on_creation = round % 3 == 0;

    const auto forked = fs::file_time_type::clock::now();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) writer(file_, round, report[1]);
    ::close(report[1]);
    if (on_creation) {
      // Killed as soon as the n-th file has appeared in the folder (or after half a second without).
      const int files = std::uniform_int_distribution<int>(1, 4)(rng);
      char events[4096];
      bool appeared = true;
      for (int seen = 0; appeared && seen < files;) {
        pollfd ready{watch, POLLIN, 0};
        const ssize_t n = ::poll(&ready, 1, 500) == 1 ? ::read(watch, events, sizeof events) : -1;
        appeared = n > 0;
        for (ssize_t at = 0; at < n && seen < files; ++seen)
          at += static_cast<ssize_t>(sizeof(inotify_event) + reinterpret_cast<inotify_event*>(events + at)->len);
      }
      at_creation += appeared;
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(rng)));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(watch);
    int last = 0;  // the last write that returned
    for (int said = 0; ::read(report[0], &said, sizeof said) == sizeof said;) {
      ASSERT_GT(said, 0) << "write " << -said << " failed";
      last = said;
    }
    ::close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";

    // The store after `last` writes, and after the one that may have been under way.
    Values old_store = before;
    for (int write = 1; write <= last; ++write) old_store[key_of(write)] = value_of(round, write);
    Values new_store = old_store;
    new_store[key_of(last + 1)] = value_of(round, last + 1);

    // A file beside the store, not a damaged copy, changed since the fork: the kill cut a write.
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path() != file_ && entry.path().filename().string().find(".damaged-") == std::string::npos &&
          entry.last_write_time() >= forked) {
        ++cut_writes;
        break;
      }
    engine::KeyValueStore store(file_);
    const Values now = values_of(store);
    if (!store.damaged_copy().empty()) {
      ++outcomes["empty, the damaged file kept"];
      EXPECT_EQ(store.size(), 0u);
      EXPECT_TRUE(fs::is_regular_file(store.damaged_copy())) << store.damaged_copy();
    } else {
      ASSERT_TRUE(now == old_store || now == new_store)
          << "after " << last << " writes the store holds " << store.size() << " entries, "
          << (now.size() == old_store.size() ? "neither the old nor the new values" : "a number neither had");
      ++outcomes[now == old_store ? "old" : "new"];
      EXPECT_EQ(store.size(), now.size()) << "keys no write made";
    }
    before = now;

    // The game starts on the store as the kill left it, and its next write holds.
    if (round % 30 == 0 || round == kKills) {
      vetrik::register_game_types();
      vetrik::ApplicationController::Reset();
      engine::HarnessOptions o;
      o.content_root = VETRIK_CONTENT_DIR;
      o.store_file = file_;
      engine::Harness h(o);
      ASSERT_TRUE(h.load_scene(vetrik::scenes::kLevelSelection)) << (h.errors().empty() ? "" : h.errors().front());
      h.step(30);
      EXPECT_TRUE(h.store().set("Level1", 2)) << h.store().last_error();
      before.clear();
      engine::KeyValueStore reread(file_);
      EXPECT_EQ(reread.get("Level1", -1), 2);
      fs::remove(file_);
    }
  }
  std::cerr << "store kill: " << kKills << " kills, " << at_creation << " of them as a file appeared, " << cut_writes
            << " in the middle of a write; the store read as";
  for (const auto& [outcome, count] : outcomes) std::cerr << ' ' << outcome << ' ' << count << " times;";
  std::cerr << '\n';
}

}  // namespace
