#pragma once
// The engine put together: every system in frame order, the services, the asset store with a loader
// for every asset kind, the scene loader and the build list. The platforms differ only in the
// backends they plug in (sound, display, application, renderer); backends must outlive the host.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/core/engine.h"
#include "engine/data/asset_store.h"
#include "engine/data/yaml/scene_loader.h"
#include "engine/io/input.h"
#include "engine/io/key_value_store.h"
#include "engine/io/settings.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
#include "platform/fonts/ttf_font_metrics.h"

namespace engine {

class AudioOutput;
class Display;
class AppServices;
class Asset;
class Renderer;
class Scene;
class Sprite;

struct HostOptions {
  std::filesystem::path content_root;
  std::uint32_t seed = 0;
  // Real seconds per frame; 0 runs on the real clock.
  float fixed_step = 0;
  // The key-value store's file.
  std::filesystem::path store_file;
  // The font file of text labels that name none.
  std::string default_font;
};

// Registers every engine component type for scene files (idempotent).
void register_engine_types();

class EngineHost {
 public:
  explicit EngineHost(const HostOptions& options);
  ~EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  Engine& engine() { return engine_; }
  AssetStore& assets() { return assets_; }
  SceneLoader& loader() { return loader_; }
  Input& input() { return input_; }
  KeyValueStore& store() { return store_; }
  Settings& settings() { return settings_; }
  RenderSystem& render() { return render_; }
  UiSystem& ui() { return ui_; }
  TtfFontMetrics& fonts() { return fonts_; }

  void set_audio_output(AudioOutput* output);
  void set_display(Display* display);
  void set_app_services(AppServices* app);
  void set_renderer(Renderer* renderer) { render_.set_renderer(renderer); }
  // Has the renderer make ready the pictures of the scene last built (the next scene, while the one
  // before it fades out; the first scene, at start).
  void prefetch(Scene& scene);

  // Reads the build list, content/build.yaml: `scenes: [scenes/logo.yaml, ...]`, one entry per build
  // number; `~` keeps a number free for a scene not made yet. False, with the problems, when it is
  // missing or malformed, has an empty entry, or names no scene at all.
  bool load_build_list(std::vector<std::string>& errors);
  // Reads content/settings.yaml, a map of names to text values (`privacy_policy: policy/privacy.pdf`),
  // into the Settings service. A missing file is no settings; false, with the problems, when the file
  // is malformed (what could be read is kept).
  bool load_settings(std::vector<std::string>& errors);

 private:
  AssetStore assets_;
  KeyValueStore store_;
  Settings settings_;
  TtfFontMetrics fonts_;
  Input input_;
  UiSystem ui_;
  AnimationSystem animation_;
  PhysicsSystem physics_;
  RenderSystem render_;
  SceneLoader loader_;
  // The pictures an asset the scene being built uses is or holds, into scene_pictures_.
  void note_pictures(const std::shared_ptr<const Asset>& asset);

  std::vector<AssetRef<Sprite>> scene_pictures_;  // of the scene last built
  // Declared last: the scene unloads first, while everything its components reach still stands.
  Engine engine_;
};

}  // namespace engine
