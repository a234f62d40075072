#pragma once
// The asset loader for pictures (kind "picture"): it reads only a file's pixel size, without decoding
// it, and makes a sprite of the whole texture. Drawing decodes the file later, in the backend.
// - PNG: the width and height of the IHDR chunk that must follow the signature (its checksum too).
// - SVG: the root <svg> element's width and height, plain numbers or in "px"; a dimension without a
//   usable value takes the viewBox's. Sizes round to the nearest pixel and must come to at least 1.
// Truncated, damaged or foreign files give an error naming the problem; they never crash the reader.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/asset.h"

namespace engine {

class AssetStore;

struct PixelSize {
  int width = 0;
  int height = 0;
};

bool read_png_size(std::string_view bytes, PixelSize& size, std::string& error);
bool read_svg_size(std::string_view text, PixelSize& size, std::string& error);

// The loader itself: by extension (.png or .svg, any case), a Sprite whose texture() is content_path.
std::shared_ptr<Asset> load_picture(const std::filesystem::path& file, const std::string& content_path,
                                    std::string& error);
// Adds load_picture to the store for kind "picture".
void add_picture_loader(AssetStore& store);

}  // namespace engine
