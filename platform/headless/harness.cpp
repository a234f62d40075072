/*
 * Runs the engine without a window for tests, on an EngineHost fitted with recording backends. The
 * constructor builds the host, plugs the backends in and reads the settings; a test then loads or
 * creates a scene, queues input and steps frames. Input calls only push events into the host, so a
 * frame must be stepped before their effect can be seen, which tap and press_key do themselves.
 */
#include "platform/headless/harness.h"

#include <atomic>
#include <cmath>
#include <unistd.h>

#include "engine/core/scene.h"
#include "engine/io/input_event.h"
#include "engine/render/camera.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The process id keeps parallel test programs apart and the counter keeps harnesses within one
// program apart. A folder left by an earlier process with the same id is emptied first.
fs::path fresh_temp_dir() {
  static std::atomic<int> counter{0};
  const fs::path dir = fs::temp_directory_path() /
                       ("vetrik-harness-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace

Harness::Harness(HarnessOptions options)
    : display_(options.screen_width, options.screen_height) {
  HostOptions host;
  host.content_root = options.content_root.empty() ? fs::path(VETRIK_CONTENT_DIR) : options.content_root;
  host.seed = options.seed;
  host.fixed_step = options.step;
  host.default_font = options.default_font.empty() ? std::string(VETRIK_DEFAULT_FONT) : options.default_font;
  if (options.store_file.empty()) {
    temp_dir_ = fresh_temp_dir();
    host.store_file = temp_dir_ / "store.txt";
  } else {
    host.store_file = options.store_file;
  }
  host_ = std::make_unique<EngineHost>(host);
  // The recorder is given the engine's clock, so the host has to exist before it.
  audio_ = std::make_unique<RecordingAudioOutput>(host_->engine().time());
  host_->set_audio_output(audio_.get());
  host_->set_display(&display_);
  host_->set_app_services(&app_);
  host_->engine().scenes().add_listener([this](int index) { scene_loads_.push_back(index); });
  // The content's settings, as the program reads them at start; errors() tells of a malformed file.
  host_->load_settings(errors_);
}

Harness::~Harness() {
  // The host goes first, so that nothing still uses the store file when its folder is removed. A
  // store file named in the options is left in place.
  host_.reset();
  if (!temp_dir_.empty()) {
    std::error_code ec;
    fs::remove_all(temp_dir_, ec);
  }
}

Scene& Harness::scene() { return *engine().scene(); }

bool Harness::load_scene_file(const std::string& content_path) {
  errors_.clear();
  // Calls the loader directly, not through the scene manager's loader function, so the host notes
  // no pictures for this scene. On failure the current scene stays.
  auto scene = host_->loader().load_scene(engine(), content_path, errors_);
  if (!scene) return false;
  engine().scenes().set_current(std::move(scene));
  return true;
}

bool Harness::load_scene(int build_index) {
  errors_.clear();
  // The build list is read only while the scene manager has none, so later loads reuse it.
  if (engine().scenes().build_list().empty() && !host_->load_build_list(errors_)) return false;
  if (engine().scenes().load_now(build_index)) return true;
  errors_ = engine().scenes().last_errors();
  return false;
}

Scene& Harness::new_scene(const std::string& name) { return engine().scenes().create_scene(name); }

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) engine().step();
}

void Harness::step_seconds(float seconds) {
  const float dt = engine().time().fixed_step() > 0 ? engine().time().fixed_step() : 1.0f / 60.0f;
  // The small subtraction keeps rounding error from adding a frame: at 1/60, half a second gives
  // 30 frames even if the division comes out just above 30, while 0.51 seconds gives 31.
  step(std::max(1, static_cast<int>(std::ceil(seconds / dt - 1e-4f))));
}

Vec2 Harness::world_to_screen(Vec2 world) {
  Scene* s = engine().scene();
  return s ? Camera::main_world_to_screen(*s, world) : Camera::default_world_to_screen(world, display_.screen_size());
}

void Harness::pointer_down(Vec2 world) { host_->input().push(InputEvent::pointer_down(world_to_screen(world))); }
void Harness::pointer_move(Vec2 world) { host_->input().push(InputEvent::pointer_move(world_to_screen(world))); }
void Harness::pointer_up(Vec2 world) { host_->input().push(InputEvent::pointer_up(world_to_screen(world))); }

void Harness::tap(Vec2 world) {
  pointer_down(world);
  // The frame between the two events keeps the press and the release from arriving together.
  step();
  pointer_up(world);
  step();
}

Vec2 Harness::centre_of(const SceneObject& object) {
  return object.has_rect() ? object.transform_point(object.local_rect().center()) : object.world_position();
}

bool Harness::tap(std::string_view object) {
  SceneObject* o = find(object);
  // A path also finds inactive objects, so activity is checked here. True means the tap was sent,
  // not that anything reacted to it.
  if (!o || !o->active_in_hierarchy()) return false;
  tap(centre_of(*o));
  return true;
}

void Harness::key_down(Key key) { host_->input().push(InputEvent::key_down(key)); }
void Harness::key_up(Key key) { host_->input().push(InputEvent::key_up(key)); }

void Harness::press_key(Key key) {
  key_down(key);
  step();
  key_up(key);
  step();
}

SceneObject* Harness::find(std::string_view object) {
  Scene* s = engine().scene();
  if (!s) return nullptr;
  return !object.empty() && object.front() == '/' ? s->find_path(object) : s->find(object);
}

}  // namespace engine
