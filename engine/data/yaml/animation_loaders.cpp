/*
 * Plugs the clip and animator YAML loaders into an asset store. One template wraps either loader
 * class in a callable that runs it on a file and turns its collected errors into a single error
 * string.
 */
#include "engine/data/yaml/animation_loaders.h"

#include "engine/data/yaml/animator_loader.h"
#include "engine/data/yaml/clip_loader.h"
#include "engine/data/yaml/load_errors.h"

namespace engine {

namespace {

// Adapts a ClipLoader or AnimatorLoader to the store's loader signature.
template <class Loader>
AssetStore::Loader adapt(AssetStore& store, const char* kind) {
  // The store is held by reference and kind as a bare pointer, so both must outlive the callable.
  // Loader and LoadErrors are made anew on each call, so no errors carry over between files.
  return [&store, kind](const std::filesystem::path& file, const std::string& content_path,
                        std::string& error) -> std::shared_ptr<Asset> {
    LoadErrors errors;
    auto asset = Loader(store).load_file(file, content_path, errors);
    if (!asset)
      error = std::string("cannot load ") + kind + " '" + content_path + "': it has errors\n" + errors.joined();
    return asset;
  };
}

}  // namespace

void add_animation_loaders(AssetStore& store) {
  store.add_loader(AnimationClip::asset_kind, adapt<ClipLoader>(store, AnimationClip::asset_kind));
  store.add_loader(AnimatorController::asset_kind, adapt<AnimatorLoader>(store, AnimatorController::asset_kind));
}

}  // namespace engine
