// The real game measured from outside: runs the vetrik program as a child process several times and
// prints each figure (the median of the runs) beside its goal. The program reports its frames with
// --timings (platform/sdl/frame_timings.h); CPU time and peak memory come from the kernel.
//
//   game_bench [--program PATH] [--runs N] [--idle-seconds S] [--windowed] [-- ARGS...]
//
// --windowed runs the program in a window (a display is needed, for example under xvfb-run) instead
// of offscreen; ARGS go to every run of the program (for example --software).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Settings {
  std::string program = VETRIK_PROGRAM;
  int runs = 5;
  int idle_seconds = 10;
  bool windowed = false;
  std::vector<std::string> extra;
};

double now_ms() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Child {
  pid_t pid = -1;
  double spawned_ms = 0;
  std::string err_file;  // its standard error, shown when it fails
};

Child spawn(const Settings& s, const fs::path& dir, std::vector<std::string> args) {
  args.insert(args.begin(), s.program);
  if (!s.windowed) args.insert(args.begin() + 1, "--headless");
  args.insert(args.end(), s.extra.begin(), s.extra.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  Child c;
  c.err_file = (dir / "stderr.txt").string();
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, c.err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  c.spawned_ms = now_ms();
  if (posix_spawn(&c.pid, s.program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
    std::cerr << "game_bench: cannot start " << s.program << '\n';
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  return c;
}

// Waits for the child; its peak resident memory in MB.
double finish(const Child& c) {
  int status = 0;
  rusage usage{};
  wait4(c.pid, &status, 0, &usage);
  const bool stopped = WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;  // the idle runs
  if (!stopped && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
    std::cerr << "game_bench: the program failed (status " << status << "):\n" << std::ifstream(c.err_file).rdbuf();
    std::exit(1);
  }
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// User and system CPU seconds of a running process.
double cpu_seconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces; the fields after it are counted from its end.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Timings {
  struct Load {
    std::uint64_t frame;
    double t;
    int index;
  };
  struct First {
    std::uint64_t frame;
    double t;
    std::string scene;
  };
  std::vector<Load> loads;
  std::vector<First> firsts;
  double worst_ms = 0;
  std::uint64_t worst_frame = 0;
  std::string worst_scene;
};

Timings read_timings(const fs::path& file) {
  Timings t;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    std::string kind;
    l >> kind;
    if (kind == "load") {
      Timings::Load x{};
      l >> x.frame >> x.t >> x.index;
      t.loads.push_back(x);
    } else if (kind == "first") {
      Timings::First x{};
      l >> x.frame >> x.t >> std::ws;
      std::getline(l, x.scene);
      t.firsts.push_back(x);
    } else if (kind == "frame") {
      std::uint64_t frame = 0;
      double end = 0, ms = 0;
      std::string scene;
      l >> frame >> end >> ms >> std::ws;
      std::getline(l, scene);
      if (ms <= t.worst_ms) continue;
      t.worst_ms = ms;
      t.worst_frame = frame;
      t.worst_scene = scene;
    }
  }
  return t;
}

void row(const std::string& what, double value, const std::string& unit, double goal, int width = 58) {
  char text[160];
  std::snprintf(text, sizeof text, "%-*s %10.2f %-3s  <= %-7g %s", width, what.c_str(), value, unit.c_str(), goal,
                value <= goal ? "ok" : "OVER");
  std::cout << text << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      s.extra.assign(argv + i + 1, argv + argc);
      break;
    }
    if (a == "--windowed") s.windowed = true;
    else if (a == "--program" && i + 1 < argc) s.program = argv[++i];
    else if (a == "--runs" && i + 1 < argc) s.runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--idle-seconds" && i + 1 < argc) s.idle_seconds = std::max(1, std::atoi(argv[++i]));
    else {
      std::cerr << "usage: game_bench [--program PATH] [--runs N] [--idle-seconds S] [--windowed] [-- ARGS...]\n";
      return 2;
    }
  }
  char pattern[] = "/tmp/game_bench.XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path dir = pattern;
  // A fresh data folder each run: the whole path starts a new game.
  int data_count = 0;
  auto fresh_data = [&] {
    const fs::path d = dir / ("data" + std::to_string(++data_count));
    fs::create_directories(d);
    return d.string();
  };
  const std::string timings = (dir / "timings.txt").string();

  std::vector<double> start_ms;
  for (int r = 0; r < s.runs; ++r) {
    const Child c = spawn(s, dir, {"--frames", "1", "--timings", timings, "--data-dir", fresh_data()});
    finish(c);
    const Timings t = read_timings(timings);
    if (!t.firsts.empty()) start_ms.push_back(t.firsts.front().t - c.spawned_ms);
  }

  // Switch k of every run, by its place in the path.
  std::vector<std::vector<double>> switch_ms;
  std::vector<std::string> switch_names;
  std::vector<double> worst_ms, path_peak_mb;
  std::string worst_where;
  // On the real clock, as a child plays it: a scene is built and its pictures made while the one
  // before it fades out, which a replay run as fast as it goes leaves no time for.
  const int runs_path = std::min(s.runs, 3);
  for (int r = 0; r < runs_path; ++r) {
    const Child c = spawn(s, dir, {"--replay", VETRIK_WHOLE_PATH, "--realtime", "--timings", timings, "--data-dir", fresh_data()});
    path_peak_mb.push_back(finish(c));
    const Timings t = read_timings(timings);
    std::size_t k = 0;
    for (const Timings::Load& load : t.loads) {
      const auto first = std::find_if(t.firsts.begin(), t.firsts.end(),
                                      [&](const Timings::First& f) { return f.frame >= load.frame; });
      if (first == t.firsts.end()) continue;
      if (switch_ms.size() <= k) {
        switch_ms.emplace_back();
        switch_names.push_back("switch to " + first->scene + " (frame " + std::to_string(first->frame) + ")");
      }
      switch_ms[k++].push_back(first->t - load.t);
    }
    worst_ms.push_back(t.worst_ms);
    if (r == 0) worst_where = " (run 1: frame " + std::to_string(t.worst_frame) + ", " + t.worst_scene + ")";
  }

  std::vector<double> idle_cpu, menu_peak_mb;
  const int runs_idle = std::min(s.runs, 3);
  for (int r = 0; r < runs_idle; ++r) {
    std::vector<std::string> args = {"--scene", "2", "--data-dir", fresh_data()};
    if (!s.windowed) args.push_back("--realtime");
    const Child c = spawn(s, dir, args);
    // Past loading and the menu's opening (Vetrik floats in for 4.8 s), into the idle menu.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    const double before = cpu_seconds(c.pid);
    std::this_thread::sleep_for(std::chrono::seconds(s.idle_seconds));
    const double after = cpu_seconds(c.pid);
    kill(c.pid, SIGTERM);
    menu_peak_mb.push_back(finish(c));
    idle_cpu.push_back((after - before) / s.idle_seconds * 100.0);
  }
  fs::remove_all(dir);

  std::cout << s.program << (s.windowed ? " (windowed" : " (offscreen") << ", median of " << s.runs
            << " runs, whole path of " << runs_path << ", idle of " << runs_idle << ")\n";
  row("start to first frame", median(start_ms), "ms", 100);
  for (std::size_t k = 0; k < switch_ms.size(); ++k) row(switch_names[k], median(switch_ms[k]), "ms", 16);
  row("worst frame of the whole path" + worst_where, median(worst_ms), "ms", 16.7);
  row("main menu idle CPU, " + std::to_string(s.idle_seconds) + " s", median(idle_cpu), "%", 1);
  row("peak RSS, main menu", median(menu_peak_mb), "MB", 80);
  row("peak RSS, whole path", median(path_peak_mb), "MB", 80);
  return 0;
}
