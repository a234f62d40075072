#pragma once
// The vetrik program's run: the window, sound and services around the engine host, the main loop,
// replays, and what the command line asks for at exit (screenshot, dump).
//
// The main loop, once per frame: SDL events (the window's own, then input, unless a replay is
// playing: then only the replay's input counts), the replay's input for this frame, the recording
// of every input event, one engine frame, the screenshots the game asked for, presenting, pacing.
//
// Time: a normal run steps on the real clock and paces frames by the Display settings (vsync, target
// frame rate). Replays and headless runs use a fixed step and run as fast as they can (--realtime
// paces them at their step). A recording runs on the real clock but steps the engine by its fixed
// step, so that its replay reproduces it exactly.
//
// The run stops after the frame in which the window was closed, the game quit, --frames was
// reached, or (without --frames) a replay's input was used up and its waits met.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/sdl/options.h"

namespace engine {

class EngineHost;
class Scene;
class SdlWindow;

class Program {
 public:
  // Messages for the user go to err.
  explicit Program(ProgramOptions options, std::ostream& err);

  // Runs until the run stops; the exit code: 0, 1 when something could not be started or read, 2 when
  // the first scene cannot be opened at the panel asked for.
  int run();

  // Opens the first scene at a panel (--panel, a replay's panel line) before its first frame; false,
  // saying why, when it cannot. The program, which knows the game, gives it; without one a panel is
  // refused.
  using PanelOpener = std::function<bool(Scene& scene, const std::string& panel, std::string& error)>;
  void set_panel_opener(PanelOpener opener) { panel_opener_ = std::move(opener); }

  // Looks at the content of every scene the run builds, before it goes live, as `vetrik --check`
  // does (the game's scene contract): each problem it names is said once on stderr and the scene
  // plays on, the game stepping over the fault as it can. The program, which knows the game,
  // gives it.
  using SceneChecker =
      std::function<void(const std::string& file, Scene& scene, std::vector<std::string>& problems)>;
  void set_scene_checker(SceneChecker checker) { scene_checker_ = std::move(checker); }

  // Called at the start of each frame, before its events are read, with the frame's number (from 1);
  // host() and window() are valid then. For tests that drive the window with SDL events.
  void set_frame_hook(std::function<void(std::uint64_t frame)> hook) { hook_ = std::move(hook); }
  EngineHost* host() const { return host_; }
  SdlWindow* window() const { return window_; }
  std::uint64_t frames_run() const { return frames_run_; }

  // The fixed step of recordings and headless runs.
  static constexpr float kFixedStep = 1.0f / 60.0f;

 private:
  int fail(const std::string& message);

  ProgramOptions options_;
  std::ostream& err_;
  std::function<void(std::uint64_t)> hook_;
  PanelOpener panel_opener_;
  SceneChecker scene_checker_;
  EngineHost* host_ = nullptr;
  SdlWindow* window_ = nullptr;
  std::uint64_t frames_run_ = 0;
};

}  // namespace engine
