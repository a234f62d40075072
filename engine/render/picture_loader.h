#pragma once
// The asset loader for pictures (kind "picture"): it reads a file (at most kMaxPictureFileBytes) for
// its pixel size only, without decoding it, and makes a sprite of the whole texture. Drawing decodes the file later, in the backend.
// - PNG: the width and height of the IHDR chunk that must follow the signature (its checksum too).
// - SVG: the root <svg> element's width and height, plain numbers or in "px"; a dimension without a
//   usable value takes the viewBox's. Sizes round to the nearest pixel and must come to at least 1.
// Truncated, damaged or foreign files give an error naming the problem; they never crash the reader.
// A picture larger than kMaxPictureSide on a side or kMaxPicturePixels in all is refused too, naming
// the limit, before anything decodes it: a small file can declare a picture that takes gigabytes to
// decode (and an SVG is rasterized at its declared size when the content is checked).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/asset.h"

namespace engine {

class AssetStore;

// The content's pictures are drawn at up to 1920 x 1080 units, and windows may be a few times
// larger: 16384 on a side and 32 Mi pixels (8192 x 4096, 128 MB decoded) leave ample room.
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 32LL << 20;
// The file is read whole. The content's largest pictures take 50 KB (SVG) and 93 KB (PNG).
constexpr std::uintmax_t kMaxPictureFileBytes = 64u << 20;

struct PixelSize {
  int width = 0;
  int height = 0;
};

bool read_png_size(std::string_view bytes, PixelSize& size, std::string& error);
bool read_svg_size(std::string_view text, PixelSize& size, std::string& error);
// Whether an SVG is nothing but one rect, filled and without a stroke, covering its whole view box
// (which is its pixel size, from the origin): every pixel of it is one colour.
bool svg_is_one_rect(std::string_view text);

// The loader itself: by extension (.png or .svg, any case), a Sprite whose texture() is content_path,
// marked one_colour() when svg_is_one_rect.
std::shared_ptr<Asset> load_picture(const std::filesystem::path& file, const std::string& content_path,
                                    std::string& error);
// Adds load_picture to the store for kind "picture".
void add_picture_loader(AssetStore& store);

}  // namespace engine
