#pragma once
// A game's trial level (tests/data/game/<game>/<game>_level.yaml) played against the real content:
// scenes load from inside the content folder only, so the test makes a folder of the content's files
// (hard links where the file system allows, copies elsewhere) with the trial scene among its scenes.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace trial_content {

class Folder {
 public:
  // The real content with the trial file added as scenes/<its name>.
  explicit Folder(const std::filesystem::path& trial_scene) {
    namespace fs = std::filesystem;
    root_ = fs::current_path() / ("trial_content_" + std::to_string(::getpid()) + "_" + trial_scene.stem().string());
    fs::remove_all(root_);
    const fs::path content = fs::path(VETRIK_SOURCE_DIR) / "content";
    std::error_code ec;
    fs::copy(content, root_, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
    if (ec) {
      fs::remove_all(root_);
      fs::copy(content, root_, fs::copy_options::recursive);
    }
    scene_ = "scenes/" + trial_scene.filename().string();
    fs::copy_file(trial_scene, root_ / scene_, fs::copy_options::overwrite_existing);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // The trial scene's content path.
  const std::string& scene() const { return scene_; }

 private:
  std::filesystem::path root_;
  std::string scene_;
};

}  // namespace trial_content
