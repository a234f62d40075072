#pragma once
// The headless harness for tests: the whole engine with recording backends. It loads a scene from a
// file or takes one built in code, steps frames at a fixed step with a fixed seed, injects pointer and
// key events (in world units; they reach the engine as screen pixels through the camera, as a real
// pointer would), and keeps what a person would notice: sounds played (with their source and index),
// scene loads, addresses opened, screenshots, quitting, and the last draw list.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/io/audio_output.h"
#include "engine/io/headless_app.h"
#include "engine/io/headless_display.h"
#include "engine/io/key.h"
#include "engine/io/recording_audio_output.h"
#include "platform/host/engine_host.h"

namespace engine {

struct HarnessOptions {
  // The content folder; the repository's content/ when empty.
  std::filesystem::path content_root;
  std::uint32_t seed = 1;
  float step = 1.0f / 60.0f;
  int screen_width = 1920;
  int screen_height = 1080;
  // The key-value store's file; a fresh one in a temporary folder (removed afterwards) when empty.
  std::filesystem::path store_file;
  // The font of text labels that name none; the build's default font when empty.
  std::string default_font;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  EngineHost& host() { return *host_; }
  Engine& engine() { return host_->engine(); }
  AssetStore& assets() { return host_->assets(); }
  KeyValueStore& store() { return host_->store(); }
  // The current scene; the harness must have one.
  Scene& scene();

  // --- scenes ---
  // Loads a scene file (a content path) and makes it current; false with errors() otherwise.
  bool load_scene_file(const std::string& content_path);
  // Loads content/build.yaml and then the scene of that build number.
  bool load_scene(int build_index);
  // An empty scene to build in code; it is current and live.
  Scene& new_scene(const std::string& name = "test");
  // The problems of the last load (or, before any, of reading the content's settings).
  const std::vector<std::string>& errors() const { return errors_; }

  // --- frames ---
  void step(int frames = 1);
  // As many frames as the seconds take at the fixed step (at least one).
  void step_seconds(float seconds);

  // --- input, in world units ---
  void pointer_down(Vec2 world);
  void pointer_move(Vec2 world);
  void pointer_up(Vec2 world);
  // Down, one frame, up, one frame.
  void tap(Vec2 world);
  // Taps the centre of an object as it is on screen (its rect's centre, or its position); false when
  // no active object has that path or name.
  bool tap(std::string_view object);
  // The world centre of an object's rect (or its position).
  static Vec2 centre_of(const SceneObject& object);
  void key_down(Key key);
  void key_up(Key key);
  // Down, one frame, up, one frame.
  void press_key(Key key);

  // --- queries ---
  // An absolute path ("/A/B", active or not) or a bare name (the first active object).
  SceneObject* find(std::string_view object);
  template <class T>
  T* component(std::string_view object) {
    SceneObject* o = find(object);
    return o ? o->get_component<T>() : nullptr;
  }

  // --- records ---
  const std::vector<AudioPlay>& sounds() const { return audio_->plays(); }
  RecordingAudioOutput& audio() { return *audio_; }
  const std::vector<int>& scene_loads() const { return scene_loads_; }
  const std::vector<std::string>& opened_urls() const { return app_.opened_urls(); }
  const std::vector<std::string>& screenshots() const { return display_.screenshots(); }
  bool quit_requested() const { return app_.quit_requested(); }
  HeadlessDisplay& display() { return display_; }
  HeadlessApp& app() { return app_; }
  const DrawList& draw_list() { return host_->render().last_list(); }

  Vec2 world_to_screen(Vec2 world);

 private:
  std::filesystem::path temp_dir_;
  // The recording backends outlive the host, whose scene may still call them while it unloads.
  std::unique_ptr<RecordingAudioOutput> audio_;
  HeadlessDisplay display_;
  HeadlessApp app_;
  std::unique_ptr<EngineHost> host_;
  std::vector<std::string> errors_;
  std::vector<int> scene_loads_;
};

}  // namespace engine
