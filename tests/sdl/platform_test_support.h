#pragma once
// Helpers for the platform's tests: temporary folders, the vetrik program run as a subprocess, and
// SDL started without a display or sound device.
#include <SDL.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace engine::test {

namespace fs = std::filesystem;

inline fs::path counter_content() { return fs::path(VETRIK_TEST_DATA) / "sdl" / "counter"; }

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  explicit TempDir(const std::string& label) {
    static std::atomic<int> n{0};
    path_ = fs::temp_directory_path() /
            ("vetrik-platform-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }
  fs::path write(const std::string& name, const std::string& text) const {
    const fs::path p = path_ / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }

 private:
  fs::path path_;
};

inline std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The vetrik program of this build.
inline fs::path program_path() { return VETRIK_PROGRAM; }

struct RunResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs vetrik with the arguments, its output captured, without a display or sound device.
inline RunResult run_program(const std::vector<std::string>& args) {
  RunResult r;
  const fs::path program = program_path();
  if (!fs::exists(program)) {
    ADD_FAILURE() << "the vetrik program is not built: " << program;
    return r;
  }
  TempDir io("run");
  const fs::path out = io / "out.txt";
  const fs::path err = io / "err.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> argv_s = {program.string()};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return r;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = read_text(out);
  r.err = read_text(err);
  return r;
}

// The scene tree a replay (a path under tests/data/sdl/replays/) ends with, played offscreen at
// 640 x 360 in a fresh data folder, up to the frame given (to its end without one), with any further
// options of the program. A run that fails fails the test, and its dump is then empty.
inline std::string replay_dump(const std::string& replay, const std::string& frames = {},
                               const std::vector<std::string>& options = {}) {
  TempDir dir("replay");
  fs::create_directories(dir / "data");
  std::vector<std::string> args = {"--headless", "--size", "640x360", "--replay",
                                   std::string(VETRIK_TEST_DATA "/sdl/replays/") + replay, "--data-dir",
                                   (dir / "data").string(), "--dump", (dir / "dump.yaml").string()};
  if (!frames.empty()) args.insert(args.end(), {"--frames", frames});
  args.insert(args.end(), options.begin(), options.end());
  const RunResult r = run_program(args);
  EXPECT_EQ(r.exit_code, 0) << replay << ": " << r.err;
  return read_text(dir / "dump.yaml");
}

// The lines of one object in a dump, from its path to the next object.
inline std::string object_in(const std::string& dump, const std::string& path) {
  const auto at = dump.find("path: \"" + path + "\"\n");
  if (at == std::string::npos) return {};
  return dump.substr(at, dump.find("\n  - path: ", at) - at);
}

// Whether the dump shows the object at that path as active (or not) in itself.
inline bool shown(const std::string& dump, const std::string& path, bool active = true) {
  return dump.find("path: \"" + path + "\"\n    active: " + (active ? "true" : "false")) != std::string::npos;
}

// SDL's offscreen video and dummy sound for in-process tests; call before SDL starts.
inline void use_offscreen_sdl() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace engine::test
