#pragma once
// `vetrik --check`: loads and validates all the content there is, not just what the build list
// reaches, and collects every problem:
// - the default font opens;
// - the build list (build.yaml) reads, names at least one scene, and each of its scenes loads;
// - every scene file (every .yaml under scenes/) loads, with every reference, picture, clip and
//   operation it names, and no number beyond what a picture can mean (field_range.h);
// - the settings (settings.yaml) read;
// - every prefab (prefabs/), clip (clips/), animator (animators/) loads;
// - every picture (.svg, .png under pictures/) reads its size, keeps within the pixel limit
//   (picture_loader.h) and rasterizes with SDL2_image to an image that is not empty;
// - every sound (.wav, .ogg under sounds/) loads, and every font (.ttf, .otf under fonts/) opens
//   with the font library;
// - each loaded scene passes the game's own check (the names its code looks up), when one is given.
// Problems read as the loader writes them ("file:line:col: object [Component].field: message").
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ContentReport {
  std::vector<std::string> problems;
  int scenes = 0;
  int prefabs = 0;
  int clips = 0;
  int animators = 0;
  int pictures = 0;
  int sounds = 0;
  int fonts = 0;

  bool ok() const { return problems.empty(); }
  // "12 scenes, 3 prefabs, ..., 2 problems"
  std::string summary() const;
};

class Scene;

// The game's check of one loaded scene (not started); it appends its problems.
using SceneCheck = std::function<void(const std::string& file, Scene& scene, std::vector<std::string>& problems)>;

ContentReport check_content(const std::filesystem::path& content_root, const std::string& default_font,
                            const SceneCheck& scene_check = {});

}  // namespace engine
