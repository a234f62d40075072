#pragma once
// The command line of the vetrik program. parse_options() reads it strictly: an unknown option, a
// missing or malformed value, or options that exclude each other are errors (the program prints the
// usage and exits with 2). Values come as `--size 1280x720` or `--size=1280x720`.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class WindowMode { Windowed, Fullscreen };

struct ProgramOptions {
  // The content folder; empty: the one the program finds (build_settings.h).
  std::filesystem::path content;
  // The font of text labels that name none; empty: the build's default (VETRIK_DEFAULT_FONT).
  std::string font;
  int scene = 0;
  bool scene_given = false;
  // The panel of the first scene (a level) to open it at; empty: as the scene starts.
  std::string panel;
  WindowMode window_mode = WindowMode::Windowed;
  // The window's size in window coordinates.
  int width = 1280;
  int height = 720;
  bool software = false;
  // Without a display (SDL's offscreen video driver), software-rendered, at the fixed step.
  bool headless = false;
  std::optional<std::uint32_t> seed;
  // The user's data folder (the key-value store, relative screenshots); empty: SDL's preference path.
  std::filesystem::path data_dir;
  // Quit after this many frames; 0: no limit.
  std::uint64_t frames = 0;
  std::filesystem::path screenshot;
  std::filesystem::path record;
  std::filesystem::path replay;
  // Replays and headless runs at the pace of their fixed step instead of as fast as possible.
  bool realtime = false;
  std::filesystem::path dump;
  // Per-frame timings and scene switches, for benchmarks (frame_timings.h).
  std::filesystem::path timings;
  bool check = false;
  bool help = false;
  bool version = false;
};

// False with a message naming the offending argument.
bool parse_options(int argc, const char* const* argv, ProgramOptions& out, std::string& error);
// The --help text.
std::string usage_text(std::string_view program);

}  // namespace engine
