#pragma once
// A picture file decoded for drawing or checking. The file is read whole under the picture loader's
// limit (kMaxPictureFileBytes), so one that grew or was replaced after it loaded cannot fill the
// memory either. An SVG is rasterized at width x height, or at its own size when both are 0; a PNG
// always at its own size.
#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine {

// The pixels, or nullptr with error ("cannot read the file: ...", "cannot decode it: ...").
SDL_Surface* decode_picture_file(const std::filesystem::path& file, int width, int height, std::string& error);

}  // namespace engine
