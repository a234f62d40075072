#pragma once
// The cache of loaded assets by kind and content path. Each asset kind has a loader, added by the
// layer that owns the type. Paths are confined to the content folder: absolute paths, paths that
// climb out with "..", and links that lead outside are refused.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/data/asset.h"

namespace engine {

class AssetStore {
 public:
  // Builds the asset from its file; on failure returns nullptr and sets error.
  using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file,
                                                      const std::string& content_path, std::string& error)>;

  explicit AssetStore(std::filesystem::path content_root = {});

  const std::filesystem::path& content_root() const { return root_; }
  void set_content_root(std::filesystem::path root);

  void add_loader(const std::string& kind, Loader loader) { loaders_[kind] = std::move(loader); }
  bool has_loader(const std::string& kind) const { return loaders_.count(kind) > 0; }

  // The file a content path names, or an error when it would leave the content folder.
  bool resolve(const std::string& content_path, std::filesystem::path& file, std::string& error) const;
  // While set, told of every asset load() returns, whether loaded now or before: what a scene
  // being built uses.
  using Watcher = std::function<void(const std::shared_ptr<const Asset>&)>;
  void set_watcher(Watcher watcher) { watcher_ = std::move(watcher); }
  // Loads (once) and returns the asset, or nullptr with error set.
  std::shared_ptr<const Asset> load(const std::string& kind, const std::string& content_path, std::string& error);
  // Registers an asset made in code under a path, so that data can name it.
  void put(const std::string& kind, const std::string& content_path, std::shared_ptr<Asset> asset);

  template <class T>
  AssetRef<T> get(const std::string& content_path) {
    std::string error;
    return std::dynamic_pointer_cast<const T>(load(T::asset_kind, content_path, error));
  }

 private:
  std::filesystem::path root_;
  std::map<std::string, Loader> loaders_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const Asset>> cache_;
  Watcher watcher_;
};

}  // namespace engine
