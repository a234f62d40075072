/*
 * Assembles the engine and feeds it content. The constructor registers types and asset loaders,
 * hands the engine pointers to the host's own members as services, adds the systems and wraps the
 * scene loader so that each build collects its pictures for prefetch. The build list and the
 * settings are read later, on request, and both go through read_content_file, which sorts the
 * outcome into read, missing or broken.
 */
#include "platform/host/engine_host.h"

#include "engine/core/scene.h"
#include "engine/data/yaml/animation_loaders.h"
#include "engine/data/yaml/load_errors.h"
#include "engine/data/yaml/yaml_file.h"
#include "engine/io/app_services.h"
#include "engine/io/audio_clip.h"
#include "engine/io/audio_output.h"
#include "engine/io/display.h"
#include "engine/io/register_io_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/picture_loader.h"
#include "engine/render/register_render_types.h"
#include "engine/render/sprite.h"
#include "engine/anim/register_anim_types.h"
#include "engine/ui/font.h"
#include "engine/ui/register_ui_types.h"

namespace engine {

void register_engine_types() {
  register_io_types();
  register_render_types();
  register_ui_types();
  register_anim_types();
  register_physics_types();
}

// Members are built in the order the header declares them, so assets_ is ready when loader_ takes
// it.
EngineHost::EngineHost(const HostOptions& options)
    : assets_(options.content_root), store_(options.store_file), loader_(assets_), engine_(options.seed) {
  register_engine_types();
  add_picture_loader(assets_);
  // Fonts must open with the very library that measures and draws them.
  add_font_loader(assets_, [this](const std::filesystem::path& file, std::string& reason) {
    return fonts_.opens(file.string(), reason);
  });
  assets_.add_loader("sound", load_audio_clip);
  add_animation_loaders(assets_);

  fonts_.set_default_font(options.default_font);
  engine_.time().set_fixed_step(options.fixed_step);
  engine_.set_service<AssetStore>(&assets_);
  engine_.set_service<KeyValueStore>(&store_);
  engine_.set_service<Settings>(&settings_);
  engine_.set_service<FontMetrics>(&fonts_);
  engine_.set_service<Input>(&input_);
  engine_.set_service<RenderSystem>(&render_);
  // Systems run in the order added; each acts in its own step of the frame.
  engine_.add_system(input_);
  engine_.add_system(ui_);
  engine_.add_system(animation_);
  engine_.add_system(physics_);
  engine_.add_system(render_);
  // Every scene is built noting the pictures it uses, so that they can be made ready before they
  // are drawn.
  engine_.scenes().set_loader([this, load = loader_.as_scene_manager_loader()](
                                  Engine& engine, const std::string& entry, std::vector<std::string>& errors) {
    // The list starts afresh with each build, so it describes the scene built last, and the
    // watcher is set only during the build: assets fetched later, while a scene plays, are not
    // added.
    scene_pictures_.clear();
    assets_.set_watcher([this](const std::shared_ptr<const Asset>& asset) { note_pictures(asset); });
    auto scene = load(engine, entry, errors);
    assets_.set_watcher(nullptr);
    return scene;
  });
  engine_.scenes().add_prepare_listener([this](Scene& scene) { prefetch(scene); });
}

EngineHost::~EngineHost() = default;

void EngineHost::prefetch(Scene& scene) { render_.prefetch(scene, scene_pictures_); }

// Descends through the parts of parts until it meets a sprite, which is kept and not looked into
// further. Repeats are not filtered out, so a picture reached by two routes is listed twice.
void EngineHost::note_pictures(const std::shared_ptr<const Asset>& asset) {
  // A clip or an animator loaded before does not load its pictures again: they are looked for in it.
  if (auto sprite = std::dynamic_pointer_cast<const Sprite>(asset)) scene_pictures_.push_back(std::move(sprite));
  else asset->visit_parts([this](const std::shared_ptr<const Asset>& part) { note_pictures(part); });
}

void EngineHost::set_audio_output(AudioOutput* output) { engine_.set_service<AudioOutput>(output); }
void EngineHost::set_display(Display* display) { engine_.set_service<Display>(display); }
void EngineHost::set_app_services(AppServices* app) { engine_.set_service<AppServices>(app); }

namespace {

// Missing is kept apart from Broken because the callers judge it differently: without a build list
// loading fails, without a settings file it succeeds.
enum class ContentFile { Read, Missing, Broken };

// Parses a YAML file at the top of the content folder; its problems go to errors.
ContentFile read_content_file(const AssetStore& assets, const std::string& name, YamlNode& root,
                              std::vector<std::string>& errors) {
  std::filesystem::path file;
  std::string problem;
  LoadErrors problems;
  const YamlFile::Result read = YamlFile::read(assets, name, root, file, problem, problems);
  if (read == YamlFile::Result::Ok) return ContentFile::Read;
  // Nothing is reported here; the caller decides whether a missing file is an error.
  if (read == YamlFile::Result::Missing) return ContentFile::Missing;
  // For an unreachable file the reason comes back in problem, so it is added to the list that goes
  // to errors.
  if (read == YamlFile::Result::Unreachable) problems.add(name, problem);
  problems.append_to(errors);
  return ContentFile::Broken;
}

}  // namespace

// The position in the list is the build number, so `[a.yaml, ~, b.yaml]` becomes "a.yaml", "",
// "b.yaml" and b.yaml is number 2. The first bad entry ends the reading.
bool EngineHost::load_build_list(std::vector<std::string>& errors) {
  const std::string name = "build.yaml";
  YamlNode root;
  const ContentFile read = read_content_file(assets_, name, root, errors);
  if (read == ContentFile::Missing) errors.push_back(name + ": the build list is missing");
  if (read != ContentFile::Read) return false;
  const YamlNode scenes = root["scenes"];
  if (!scenes.is_sequence()) {
    errors.push_back(name + ":1:1: expected `scenes:` with a list of scene files");
    return false;
  }
  std::vector<std::string> list;
  bool any_scene = false;
  for (const YamlNode& s : scenes) {
    if (s.is_null()) {  // a build number whose scene is not made yet
      // The empty string holds the place; skipping the entry would shift the number of every scene
      // after it.
      list.emplace_back();
      continue;
    }
    if (!s.is_scalar()) {
      errors.push_back(LoadErrors::format(name, s.mark(), {}, {}, "a scene entry must be a file path"));
      return false;
    }
    // An empty path would pass for a free number and leave it silently without its scene.
    if (s.scalar().empty()) {
      errors.push_back(
          LoadErrors::format(name, s.mark(), {}, {}, "a scene entry cannot be empty (write ~ to keep a number free)"));
      return false;
    }
    list.push_back(s.scalar());
    any_scene = true;
  }
  // Catches both an empty list and one made only of `~`, which has entries but nothing to load.
  if (!any_scene) {
    errors.push_back(LoadErrors::format(name, scenes.mark(), {}, {},
                                        "the build list names no scene: the game has none to start with"));
    return false;
  }
  // Reached only when the whole file was good, so a failed read leaves the earlier build list as
  // it was.
  engine_.scenes().set_build_list(std::move(list));
  return true;
}

// Unlike the build list, one bad entry does not end the reading. With `a: x`, `b: [y]` and `c: z`,
// a and c are set, b is reported and the result is false. Settings already present that the file
// does not name are not cleared.
bool EngineHost::load_settings(std::vector<std::string>& errors) {
  const std::string name = "settings.yaml";
  YamlNode root;
  const ContentFile read = read_content_file(assets_, name, root, errors);
  if (read == ContentFile::Missing) return true;
  if (read != ContentFile::Read) return false;
  if (!root.is_map()) {
    errors.push_back(name + ":1:1: expected a map of setting names to values");
    return false;
  }
  bool ok = true;
  for (const auto& entry : root) {
    const std::string& key = entry.first.scalar();
    if (!entry.second.is_scalar()) {
      errors.push_back(
          LoadErrors::format(name, entry.second.mark(), {}, {}, "the setting `" + key + "` must be a text value"));
      ok = false;
      continue;
    }
    // Takes effect at once, so entries read before or after a bad one stay set even though the
    // call returns false.
    settings_.set(key, entry.second.scalar());
  }
  return ok;
}

}  // namespace engine
