/*
 * Decodes a picture in two stages, reading the whole file into memory and then handing SDL_image a
 * stream over that buffer; the error text tells which stage failed.
 */
#include "platform/sdl/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/data/whole_file.h"
#include "engine/render/picture_loader.h"

namespace engine {

SDL_Surface* decode_picture_file(const std::filesystem::path& file, int width, int height, std::string& error) {
  std::string bytes;
  std::string why;
  if (!read_whole_file(file, kMaxPictureFileBytes, bytes, why)) {
    error = "cannot read the file: " + why;
    return nullptr;
  }
  // The stream borrows the buffer rather than copying it, so bytes must outlive rw.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = std::string("cannot read the file: ") + SDL_GetError();
    return nullptr;
  }
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The lowered extension minus its dot is the type hint: "A.PNG" gives "png". The 0 leaves
  // closing rw to the SDL_RWclose below.
  SDL_Surface* surface = ext == ".svg" && (width > 0 || height > 0)
                             ? IMG_LoadSizedSVG_RW(rw, width, height)
                             : IMG_LoadTyped_RW(rw, 0, ext.empty() ? nullptr : ext.c_str() + 1);
  SDL_RWclose(rw);
  if (!surface) error = std::string("cannot decode it: ") + IMG_GetError();
  return surface;
}

}  // namespace engine
