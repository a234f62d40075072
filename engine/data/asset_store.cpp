/*
 * Turns a kind and a content path into a shared asset. A load tries the cache first; on a miss it
 * finds the loader, confines the path, checks that a file is there, runs the loader and caches the
 * result. A step that fails sets the error and caches nothing for that pair, so a later call tries
 * again.
 */
#include "engine/data/asset_store.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

AssetStore::AssetStore(fs::path content_root) { set_content_root(std::move(content_root)); }

void AssetStore::set_content_root(fs::path root) {
  std::error_code ec;
  root_ = root.empty() ? root : fs::weakly_canonical(root, ec);
  if (ec) root_ = std::move(root);
  // "content/" and "content" name the same folder; a trailing slash must not make every path leave it.
  if (!root_.empty() && !root_.has_filename()) root_ = root_.parent_path();
  // Keys are relative to the root, so entries from the old folder would answer for files of the
  // new one.
  cache_.clear();
}

bool AssetStore::resolve(const std::string& content_path, fs::path& file, std::string& error) const {
  const fs::path rel(content_path);
  if (content_path.empty()) {
    error = "empty asset path";
    return false;
  }
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
    error = "asset path '" + content_path + "' must be relative to the content folder";
    return false;
  }
  // Refused even where the path would stay inside, as in "a/../b".
  for (const auto& part : rel)
    if (part == "..") {
      error = "asset path '" + content_path + "' leaves the content folder";
      return false;
    }
  std::error_code ec;
  // Follows links in the part that exists and accepts a missing tail, so load() is what reports a
  // missing file.
  const fs::path full = fs::weakly_canonical(root_ / rel, ec);
  if (ec) {
    error = "asset path '" + content_path + "' cannot be resolved: " + ec.message();
    return false;
  }
  // A link inside the folder may still point outside it.
  const auto mismatch = std::mismatch(root_.begin(), root_.end(), full.begin(), full.end());
  // Compared part by part: with root /data/content, a file in /data/content2 differs at the root's
  // last part and is refused.
  if (mismatch.first != root_.end()) {
    error = "asset path '" + content_path + "' leaves the content folder";
    return false;
  }
  file = full;
  return true;
}

std::shared_ptr<const Asset> AssetStore::load(const std::string& kind, const std::string& content_path,
                                              std::string& error) {
  const auto key = std::make_pair(kind, content_path);
  // A hit needs neither loader nor file, which is how assets given to put() are found.
  if (auto it = cache_.find(key); it != cache_.end()) {
    if (watcher_) watcher_(it->second);
    return it->second;
  }
  auto loader = loaders_.find(kind);
  if (loader == loaders_.end()) {
    error = "no loader for assets of kind '" + kind + "'";
    return nullptr;
  }
  fs::path file;
  if (!resolve(content_path, file, error)) return nullptr;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    error = "missing " + kind + " '" + content_path + "'";
    return nullptr;
  }
  auto asset = loader->second(file, content_path, error);
  if (!asset) {
    if (error.empty()) error = "cannot load " + kind + " '" + content_path + "'";
    return nullptr;
  }
  asset->set_path(content_path);
  cache_[key] = asset;
  if (watcher_) watcher_(asset);
  return asset;
}

// Replaces an earlier entry for the pair; users of the old asset keep it alive through their own
// pointers. The asset must not be null.
void AssetStore::put(const std::string& kind, const std::string& content_path, std::shared_ptr<Asset> asset) {
  asset->set_path(content_path);
  cache_[std::make_pair(kind, content_path)] = std::move(asset);
}

}  // namespace engine
