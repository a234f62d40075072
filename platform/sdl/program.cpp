#include "platform/sdl/program.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "platform/host/engine_host.h"
#include "platform/sdl/build_settings.h"
#include "platform/sdl/frame_timings.h"
#include "platform/sdl/replay.h"
#include "platform/sdl/scene_dump.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool env_says_no_display() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// SDL's video and event subsystems for the length of a run.
struct SdlVideo {
  bool ok = false;
  SdlVideo() { ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
  ~SdlVideo() {
    if (ok) SDL_Quit();
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

// Keeps frames apart by a period on the real clock; a loop that fell behind starts afresh rather
// than rushing to catch up. With wake_on_event, an event that comes in while it waits starts the
// next frame at once (and stays in the queue for it), so a still screen sleeps without delaying
// the child's taps.
class FramePacer {
 public:
  void wait(double period, bool wake_on_event) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 now = SDL_GetPerformanceCounter();
    if (period <= 0) {
      next_ = now;
      return;
    }
    const auto ticks = static_cast<Uint64>(period * static_cast<double>(freq));
    next_ = next_ == 0 ? now + ticks : next_ + ticks;
    if (next_ + ticks < now) next_ = now;
    if (next_ <= now) return;
    const auto ms = static_cast<int>((next_ - now) * 1000 / freq);
    if (wake_on_event) SDL_WaitEventTimeout(nullptr, ms);
    else SDL_Delay(static_cast<Uint32>(ms));
  }

 private:
  Uint64 next_ = 0;
};

}  // namespace

Program::Program(ProgramOptions options, std::ostream& err) : options_(std::move(options)), err_(err) {}

int Program::fail(const std::string& message) {
  err_ << "vetrik: " << message << '\n';
  return 1;
}

int Program::run() {
  frames_run_ = 0;
#ifdef __GLIBC__
  // Pictures come and go with scenes, megabytes each. glibc raises its threshold for mapping large
  // blocks of their own each time one is freed, after which they stay in the heap and freeing them
  // gives nothing back to the system: a fixed threshold keeps them mapped and returned.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  const bool headless = options_.headless || env_says_no_display();
  if (options_.headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Nothing can be heard anyway; the dummy device keeps the mixer's timing.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  // --- what the run is made of ---
  const fs::path content = options_.content.empty() ? default_content_folder() : options_.content;
  std::error_code ec;
  if (!fs::is_regular_file(content / "build.yaml", ec))
    return fail((content / "build.yaml").string() + ": the build list is missing (" +
                (options_.content.empty()
                     ? std::string("the content folder beside the program or of the build; give one with --content")
                     : std::string("the content folder given by --content")) +
                ")");
  const std::string font = options_.font.empty() ? default_font_file() : options_.font;
  if (!fs::is_regular_file(font, ec))
    return fail(font + ": the default font is missing (set by " +
                (options_.font.empty() ? "the build setting VETRIK_DEFAULT_FONT; give another with --font"
                                       : "--font") +
                ")");

  std::optional<ReplayPlayer> player;
  if (!options_.replay.empty()) {
    // The same file under another spelling, a link or a second name would be written over: compare
    // the files, not their names.
    if (!options_.record.empty() && fs::equivalent(options_.replay, options_.record, ec))
      return fail("--record " + options_.record.string() + ": that is the replay being played (" +
                  options_.replay.string() + "); record to another file");
    Replay replay;
    std::vector<std::string> errors;
    if (!read_replay(options_.replay, replay, errors)) {
      for (const std::string& e : errors) err_ << "vetrik: " << e << '\n';
      return 1;
    }
    player.emplace(std::move(replay), options_.replay.string());
  }

  std::uint32_t seed = 1;
  if (player) seed = player->replay().seed;
  else if (options_.seed) seed = *options_.seed;
  else if (!headless) seed = std::random_device{}();

  float step = 0;
  if (player) step = player->replay().step;
  else if (!options_.record.empty() || headless) step = written_step(kFixedStep);

  int scene_index = options_.scene;
  if (player && !options_.scene_given) scene_index = player->replay().scene;

  fs::path data_dir = options_.data_dir.empty() ? SdlApp::user_data_folder() : options_.data_dir;
  if (data_dir.empty()) return fail("there is no user data folder here; give one with --data-dir");
  fs::create_directories(data_dir, ec);
  if (!fs::is_directory(data_dir, ec))
    return fail(data_dir.string() + ": the data folder cannot be made (" +
                (options_.data_dir.empty() ? "the user's data folder; give another with --data-dir"
                                           : "given by --data-dir") +
                ")");

  // --- SDL, window, sound, services ---
  // The sound server and the desktop show this name; a click on a window without focus counts
  // (children do not click twice).
  SDL_SetHint(SDL_HINT_APP_NAME, "Vetrik");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SdlVideo video;
  if (!video.ok)
    return fail(std::string("cannot start SDL's video: ") + SDL_GetError() + " (without a display, run with --headless)");
  WindowSettings ws;
  ws.width = options_.width;
  ws.height = options_.height;
  ws.fullscreen = options_.window_mode == WindowMode::Fullscreen;
  ws.software = options_.software || headless;
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::create(ws, error);
  if (!window) return fail(error);
  window->set_screenshot_folder(data_dir);
  window_ = window.get();

  SdlAudioOutput audio;
  if (!audio.available() && !headless) err_ << "vetrik: playing without sound (" << audio.error() << ")\n";
  SdlApp app(content, !headless);

  // Before the host, whose scene manager calls into them until it is gone.
  FrameTimings timings;
  std::uint64_t frame = 1;  // the frame being run, or the next one between frames

  HostOptions ho;
  ho.content_root = content;
  ho.seed = seed;
  ho.fixed_step = step;
  ho.store_file = data_dir / "store.txt";
  ho.default_font = font;
  auto host = std::make_unique<EngineHost>(ho);
  host_ = host.get();
  struct Forget {
    Program* p;
    ~Forget() {
      p->host_ = nullptr;
      p->window_ = nullptr;
    }
  } forget{this};
  Engine& engine = host->engine();
  if (!host->fonts().font(font, 16))
    return fail(host->fonts().last_error() + " (the default font, set by " +
                (options_.font.empty() ? "the build setting VETRIK_DEFAULT_FONT" : "--font") + ")");
  host->set_audio_output(&audio);
  host->set_display(window.get());
  host->set_app_services(&app);
  engine.scenes().set_error_sink([this](const std::string& m) { err_ << "vetrik: " << m << '\n'; });
  // Every scene as it is built (ahead while the scene before it fades out, or at its load), before
  // anything of it runs; a scene played again says nothing new.
  std::set<std::string> said;
  if (scene_checker_)
    engine.scenes().set_loader([this, &engine, &said, load = engine.scenes().loader()](
                                   Engine& e, const std::string& entry, std::vector<std::string>& errors) {
      std::unique_ptr<Scene> scene = load(e, entry, errors);
      if (!scene) return scene;
      // Checked as what it is in the build list, as the content check does: some checks depend on its number.
      const auto& list = engine.scenes().build_list();
      if (const auto at = std::find(list.begin(), list.end(), entry); at != list.end())
        scene->set_build_index(static_cast<int>(at - list.begin()));
      std::vector<std::string> problems;
      scene_checker_(entry, *scene, problems);
      for (const std::string& p : problems)
        if (said.insert(p).second) err_ << "vetrik: " << p << '\n';
      return scene;
    });
  auto renderer = std::make_unique<SdlRenderer>(window->renderer(), host->assets(), host->fonts());
  host->set_renderer(renderer.get());
  // The renderer goes first, then the scene (whose sounds stop on the mixer), then the rest.
  struct Teardown {
    std::unique_ptr<EngineHost>& host;
    std::unique_ptr<SdlRenderer>& renderer;
    ~Teardown() {
      if (host) host->set_renderer(nullptr);
      renderer.reset();
      host.reset();
    }
  } teardown{host, renderer};

  // --- the first scene ---
  std::vector<std::string> errors;
  if (!host->load_build_list(errors) || !host->load_settings(errors)) {
    for (const std::string& e : errors) err_ << "vetrik: " << (content / e).string() << '\n';
    return 1;
  }
  const int scene_count = static_cast<int>(engine.scenes().build_list().size());
  if (scene_index >= scene_count)
    return fail((player && !options_.scene_given ? options_.replay.string() + ": scene "
                                                 : std::string("--scene ")) +
                std::to_string(scene_index) + ": the build list (" + (content / "build.yaml").string() + ") has " +
                std::to_string(scene_count) + (scene_count == 1 ? " scene" : " scenes"));
  // Without a choice, a build list whose first scenes are not made yet starts at the first one there is.
  if (!options_.scene_given && !player)
    while (scene_index + 1 < scene_count && !engine.scenes().has_scene(scene_index)) ++scene_index;
  if (!engine.scenes().load_now(scene_index)) return 1;  // the scene manager has said why
  // Opened at a panel before its first frame, so that it starts there.
  std::string panel = options_.panel;
  std::string panel_source = "--panel " + panel;
  if (panel.empty() && player && !options_.scene_given && !player->replay().panel.empty()) {
    panel = player->replay().panel;
    panel_source = options_.replay.string() + ":" + std::to_string(player->replay().panel_line);
  }
  if (!panel.empty()) {
    if (!panel_opener_) {
      err_ << "vetrik: " << panel_source << ": this program opens no scene at a panel\n";
      return 2;
    }
    if (!panel_opener_(*engine.scene(), panel, error)) {
      err_ << "vetrik: " << panel_source << ": " << error << '\n';
      return 2;
    }
  }
  if (!options_.timings.empty()) {
    if (!timings.open(options_.timings, error)) return fail(error);
    engine.scenes().add_request_listener([&](int build_index) { timings.load_requested(frame, build_index); });
    engine.scenes().add_listener([&](int) { timings.scene_changed(); });
    engine.scenes().add_prepare_listener([&](Scene& s) { timings.prepared(frame, s.name()); });
    renderer->pictures().set_raster_listener(
        [&](const std::string& file, int w, int h) { timings.rasterized(frame, file, w, h); });
  }

  // Its panels still to come are made ready while it shows; later scenes are built ahead anyway.
  host->prefetch(*engine.scene());

  ReplayRecorder recorder;
  if (!options_.record.empty() && !recorder.open(options_.record, seed, step, scene_index, panel, error))
    return fail(error);

  // --- the main loop ---
  SdlInput input;
  FramePacer pacer;
  const double fixed_period = options_.realtime && step > 0 ? step : 0;
  Uint64 last = SDL_GetPerformanceCounter();
  std::vector<InputEvent> events;
  int exit_code = 0;
  bool closing = false;
  for (;;) {
    frame = engine.time().frame_count() + 1;
    const FrameTimings::Clock::time_point frame_began = FrameTimings::Clock::now();
    if (hook_) hook_(frame);
    const Vec2 output = window->screen_size();
    input.set_sizes(window->window_size(), output);
    events.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        closing = true;
        continue;
      }
      // Shown again, resized, uncovered: what the window holds may be gone.
      if (e.type == SDL_WINDOWEVENT) host->render().invalidate();
      if (window->handle_event(e) || player) continue;
      if (auto ev = input.translate(e)) events.push_back(*ev);
    }
    if (player && !player->input_for(frame, engine.scene(), output, events, error)) {
      exit_code = fail(error);
      break;
    }
    for (const InputEvent& ev : events) {
      host->input().push(ev);
      recorder.add(frame, ev, output);
    }

    const Uint64 now = SDL_GetPerformanceCounter();
    const float real_dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
    last = now;
    app.poll_openers();
    engine.step(real_dt);
    ++frames_run_;

    const bool last_frame = closing || app.quit_requested() ||
                            (options_.frames > 0 && frames_run_ >= options_.frames) ||
                            (player && options_.frames == 0 && player->over(frame));
    const std::vector<std::string> shots = window->take_screenshots();
    const bool final_shot = last_frame && !options_.screenshot.empty();
    // A frame that drew nothing new left the picture shown, which a GPU cannot read back.
    if ((final_shot || !shots.empty()) && !host->render().drew() && engine.scene())
      host->render().redraw(*engine.scene());
    for (const std::string& file : shots)
      if (!renderer->save_screenshot(file, error)) err_ << "vetrik: " << error << '\n';
    if (final_shot && !renderer->save_screenshot(options_.screenshot.string(), error))
      exit_code = fail("--screenshot " + options_.screenshot.string() + ": " + error);
    const bool presented = window->take_present();
    if (presented) SDL_RenderPresent(window->renderer());
    if (engine.scene()) timings.frame_ended(frame, frame_began, engine.scene()->name());
    recorder.end_frame();
    if (last_frame) break;

    const bool fixed = step > 0 && (player || headless);
    double period = fixed ? fixed_period : window->frame_period();
    // Presenting paced the loop; a frame that presents nothing waits for the display's next
    // refresh instead of spinning.
    if (!fixed && !presented) period = std::max(period, window->refresh_period());
    // A minimized window shows nothing: no need to draw it faster than this.
    if (period == 0 && (SDL_GetWindowFlags(window->window()) & SDL_WINDOW_MINIMIZED)) period = 1.0 / 30;
    pacer.wait(period, !fixed);
  }

  // --- at exit ---
  if (!options_.dump.empty() && engine.scene()) {
    std::ofstream out(options_.dump, std::ios::binary | std::ios::trunc);
    out << dump_scene(*engine.scene());
    out.close();
    if (!out) exit_code = fail("--dump " + options_.dump.string() + ": the file cannot be written");
  }
  if (!recorder.finish(engine.time().frame_count(), error)) exit_code = fail(error);
  if (!timings.finish(error)) exit_code = fail(error);
  return exit_code;
}

}  // namespace engine
