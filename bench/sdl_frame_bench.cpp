// SDL renderer benchmarks at 1920 x 1080 with SDL's offscreen video driver and software renderer:
// one frame of a generated scene (300 pictures, 50 text labels, 20 thick lines), and the time from
// starting the process to the first presented frame of the gallery scene. See bench/README.md.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/host/engine_host.h"
#include "platform/sdl/sdl_renderer.h"

extern char** environ;

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kFirstFrameFlag = "--first-frame";
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// SDL video, an offscreen window and a software renderer, the engine host drawing through
// SdlRenderer, all torn down in the right order.
class OffscreenEngine {
 public:
  explicit OffscreenEngine(const std::filesystem::path& content_root) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The software renderer draws into the window's surface; left to itself SDL may back that surface
    // with a GL texture (in the offscreen driver, through a software GL) and copy every frame there.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      fail("SDL video");
      return;
    }
    video_ = true;
    window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      fail("window or renderer");
      return;
    }
    HostOptions options;
    options.content_root = content_root;
    options.default_font = VETRIK_DEFAULT_FONT;
    options.fixed_step = 1.0f / 60.0f;
    // Nothing is stored: the scenes have no progress to keep.
    options.store_file = std::filesystem::temp_directory_path() / "vetrik-sdl-bench-store.txt";
    host_ = std::make_unique<EngineHost>(options);
    sdl_renderer_ = std::make_unique<SdlRenderer>(renderer_, host_->assets(), host_->fonts());
    host_->set_renderer(sdl_renderer_.get());
  }
  ~OffscreenEngine() {
    if (host_) host_->set_renderer(nullptr);
    sdl_renderer_.reset();
    host_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  OffscreenEngine(const OffscreenEngine&) = delete;
  OffscreenEngine& operator=(const OffscreenEngine&) = delete;

  bool ok() const { return host_ != nullptr; }
  const std::string& error() const { return error_; }
  EngineHost& host() { return *host_; }
  SdlRenderer& renderer() { return *sdl_renderer_; }
  SDL_Renderer* sdl() { return renderer_; }

  bool load(const std::string& scene_file) {
    std::vector<std::string> errors;
    auto scene = host_->loader().load_scene(host_->engine(), scene_file, errors);
    if (!scene) {
      error_ = errors.empty() ? scene_file + " does not load" : errors.front();
      return false;
    }
    host_->engine().scenes().set_current(std::move(scene));
    return true;
  }

 private:
  void fail(const char* what) { error_ = std::string(what) + ": " + SDL_GetError(); }

  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<EngineHost> host_;
  std::unique_ptr<SdlRenderer> sdl_renderer_;
  std::string error_;
};

// Icons of the sizes the game's small pictures have, flat with the dark outline, in a content folder
// of their own.
class IconContent {
 public:
  IconContent() {
    root_ = std::filesystem::temp_directory_path() / ("vetrik-sdl-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "pictures");
    write("drop.svg", 64, 64,
          "<path d=\"M32 6 C44 22 52 32 52 42 A20 20 0 0 1 12 42 C12 32 20 22 32 6 Z\" fill=\"#1E88E5\" "
          "stroke=\"#2B3A55\" stroke-width=\"4\"/>");
    write("flame.svg", 80, 112,
          "<defs><linearGradient id=\"f\" x1=\"0\" y1=\"1\" x2=\"0\" y2=\"0\"><stop offset=\"0\" "
          "stop-color=\"#42A5F5\"/><stop offset=\"1\" stop-color=\"#FFB300\"/></linearGradient></defs>"
          "<path d=\"M40 6 C62 36 74 58 68 80 C64 98 54 106 40 106 C26 106 16 98 12 80 C6 58 18 36 40 6 Z\" "
          "fill=\"url(#f)\" stroke=\"#2B3A55\" stroke-width=\"5\"/>");
    write("sign.svg", 96, 96,
          "<rect x=\"4\" y=\"4\" width=\"88\" height=\"88\" rx=\"20\" fill=\"#FFCA28\" stroke=\"#2B3A55\" "
          "stroke-width=\"6\"/><rect x=\"40\" y=\"20\" width=\"16\" height=\"40\" rx=\"8\" fill=\"#2B3A55\"/>"
          "<circle cx=\"48\" cy=\"74\" r=\"8\" fill=\"#2B3A55\"/>");
    write("pipe.svg", 112, 48,
          "<rect x=\"10\" y=\"10\" width=\"92\" height=\"28\" rx=\"10\" fill=\"#9CCC65\" stroke=\"#2B3A55\" "
          "stroke-width=\"5\"/><rect x=\"3\" y=\"3\" width=\"16\" height=\"42\" rx=\"6\" fill=\"#F4FAFF\" "
          "stroke=\"#2B3A55\" stroke-width=\"5\"/>");
  }
  ~IconContent() { std::filesystem::remove_all(root_); }
  IconContent(const IconContent&) = delete;
  IconContent& operator=(const IconContent&) = delete;
  const std::filesystem::path& root() const { return root_; }

 private:
  void write(const char* name, int w, int h, const char* body) {
    std::ofstream(root_ / "pictures" / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w
                                             << "\" height=\"" << h << "\">" << body << "</svg>\n";
  }
  std::filesystem::path root_;
};

// Over a full-screen background: 300 icons at their own size on a 20 x 15 grid (one in ten turned,
// one in ten mirrored, one in ten a quarter larger), 50 two-line labels and 20 lines of four points
// with round caps and corners.
void build_generated_scene(EngineHost& host) {
  Scene& scene = host.engine().scenes().create_scene("Generated");
  scene.create_object("Camera").add_component<Camera>();
  SceneObject& sky = scene.create_object("Sky");
  sky.set_rect_size({1920, 1080});
  sky.add_component<Image>().set_color(Color::rgba8(0x8F, 0xD3, 0xFF));

  const char* pictures[] = {"pictures/drop.svg", "pictures/flame.svg", "pictures/sign.svg", "pictures/pipe.svg"};
  for (int i = 0; i < 300; ++i) {
    SceneObject& o = scene.create_object("Picture" + std::to_string(i));
    o.set_local_position({-912.0f + static_cast<float>(i % 20) * 96, 500.0f - static_cast<float>(i / 20) * 72});
    if (i % 10 == 3) o.set_rotation(static_cast<float>(i % 7) * 11 + 5);
    if (i % 10 == 6) o.set_local_scale({-1, 1});
    if (i % 10 == 8) o.set_local_scale({1.25f, 1.25f});
    o.add_component<SpriteRenderer>().set_sprite(host.assets().get<Sprite>(pictures[i % 4]));
  }
  for (int i = 0; i < 50; ++i) {
    SceneObject& o = scene.create_object("Label" + std::to_string(i));
    o.set_local_position({-760.0f + static_cast<float>(i % 5) * 380, 460.0f - static_cast<float>(i / 5) * 100});
    o.set_rect_size({340, 80});
    Text& t = o.add_component<Text>();
    t.set_text("Метка " + std::to_string(i) + ": природный газ идёт по трубе");
    t.set_font_size(28);
    t.set_color(Color::rgba8(0x2B, 0x3A, 0x55));
  }
  for (int i = 0; i < 20; ++i) {
    LineRenderer& line = scene.create_object("Line" + std::to_string(i)).add_component<LineRenderer>();
    const float y = 480.0f - static_cast<float>(i) * 50;
    line.set_positions({{-900, y}, {-300, y - 20}, {300, y + 20}, {900, y}});
    line.set_start_width(12);
    line.set_end_width(12);
    line.set_num_cap_vertices(6);
    line.set_num_corner_vertices(4);
    line.set_color(Color::rgba8(0x1E, 0x88, 0xE5));
  }
}

void BM_SdlFrame300Pictures50Labels20Lines(benchmark::State& state) {
  const IconContent content;
  OffscreenEngine e(content.root());
  if (!e.ok()) {
    state.SkipWithError(e.error().c_str());
    return;
  }
  build_generated_scene(e.host());
  // The first frame starts the components and fills the caches.
  e.host().engine().step();
  Scene& scene = *e.host().engine().scene();
  for (auto _ : state) {
    e.host().render().draw(scene);
    SDL_RenderPresent(e.sdl());
  }
  if (!e.renderer().problems().empty()) state.SkipWithError(e.renderer().problems().front().c_str());
  state.counters["items"] = static_cast<double>(e.host().render().last_list().items().size());
  // 1 when SdlRenderer drew the frames with its own compositor rather than SDL's blitters.
  state.counters["composited"] = e.renderer().composites() ? 1 : 0;
}
BENCHMARK(BM_SdlFrame300Pictures50Labels20Lines)->Unit(benchmark::kMillisecond);

// Run in a child process started with kFirstFrameFlag: everything a program does up to its first
// frame of the gallery scene, then one line to stdout with the time it took inside the process.
int first_frame_child() {
  const Clock::time_point start = Clock::now();
  int code = 0;
  {
    OffscreenEngine e(VETRIK_GALLERY_DIR);
    if (!e.ok() || !e.load("scenes/gallery.yaml")) {
      std::fprintf(stderr, "%s\n", e.error().c_str());
      return 1;
    }
    e.host().engine().step();
    SDL_RenderPresent(e.sdl());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%.3f\n", ms);
    std::fflush(stdout);
    code = e.renderer().problems().empty() ? 0 : 2;
  }
  return code;
}

// From spawning a fresh process of this program to its first presented frame (the child's line on
// the pipe); the child's own measure from main() is the in_process_ms counter.
void BM_ProcessStartToFirstGalleryFrame(benchmark::State& state) {
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) {
    state.SkipWithError("cannot find this program's file");
    return;
  }
  self[n] = '\0';
  double in_process_ms = 0;
  for (auto _ : state) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) {
      state.SkipWithError("pipe");
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    std::string flag = kFirstFrameFlag;
    char* argv[] = {self, flag.data(), nullptr};
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    std::string line;
    char c = 0;
    while (spawned == 0 && ::read(pipe_fds[0], &c, 1) == 1 && c != '\n') line += c;
    const Clock::time_point end = Clock::now();
    ::close(pipe_fds[0]);
    int status = 0;
    if (spawned == 0) ::waitpid(pid, &status, 0);
    if (spawned != 0 || line.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the first-frame child failed (run it with --first-frame to see why)");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    in_process_ms = std::stod(line);
  }
  state.counters["in_process_ms"] = in_process_ms;
}
BENCHMARK(BM_ProcessStartToFirstGalleryFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], engine::kFirstFrameFlag) == 0) return engine::first_frame_child();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
