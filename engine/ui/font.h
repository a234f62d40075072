#pragma once
// A font asset: a TrueType or OpenType file under content/. Text labels name it in their `_font`
// field; layout and drawing both open the same file, so measured and drawn lines agree.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/data/asset.h"

namespace engine {

class AssetStore;

class Font : public Asset {
 public:
  static constexpr const char* asset_kind = "font";

  explicit Font(std::string file) : file_(std::move(file)) {}
  // The font file on disk, as the font metrics and the renderer open it.
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

// Whether a font file opens as a font; false with the reason. The engine reads only signatures: the
// platform that draws text knows whether its font library can use the rest.
using FontCheck = std::function<bool(const std::filesystem::path& file, std::string& reason)>;

// Adds the loader of kind "font": .ttf and .otf files that start with a TrueType or OpenType
// signature and pass the check, when one is given; anything else is refused with a message naming
// the file.
void add_font_loader(AssetStore& store, FontCheck check = {});

}  // namespace engine
