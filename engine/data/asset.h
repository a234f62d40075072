#pragma once
// Assets: pictures, sounds, clips, animators and fonts, named by their path inside the content
// folder and shared by every user. Fields hold them as AssetRef<T>.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  // The content-relative path the asset was loaded from ("pictures/panel.svg"), or "" if built in code.
  const std::string& path() const { return path_; }
  void set_path(std::string p) { path_ = std::move(p); }
  // Calls visit with every asset this one holds (a clip's pictures, an animator's clips), not
  // those they hold in turn.
  virtual void visit_parts(const std::function<void(const std::shared_ptr<const Asset>&)>& /*visit*/) const {}

 private:
  std::string path_;
};

template <class T>
using AssetRef = std::shared_ptr<const T>;

}  // namespace engine
