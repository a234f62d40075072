/*
 * Turns a line of text into a cached picture: a hit returns at once, while a miss opens the font,
 * renders with SDL_ttf, converts to ARGB8888, stretches to the asked width and stores the result
 * as pixels or as a texture. Each step that fails reports through the shared problem list, frees
 * what it held and returns nullptr, and nothing is cached for it.
 */
#include "platform/sdl/text_cache.h"

#include <SDL_ttf.h>

#include "platform/fonts/ttf_font_metrics.h"

namespace engine {

namespace {

// The line's pixels `width` wide, its height kept; the source is freed. The filter mixes in the
// colour of transparent pixels, so the line's one colour is painted back over every pixel after it.
SDL_Surface* stretched(SDL_Surface* source, int width, std::uint32_t rgb) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, source->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out && SDL_SoftStretchLinear(source, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  // Reached whether or not the stretch worked, so the caller's pointer is dead either way and must
  // be replaced by the result.
  SDL_FreeSurface(source);
  if (!out) return nullptr;
  for (int y = 0; y < out->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < out->w; ++x) row[x] = (row[x] & 0xFF000000u) | rgb;
  }
  return out;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, TtfFontMetrics& fonts, DrawProblems& problems,
                     std::size_t budget_bytes, TextureStore store)
    : renderer_(renderer), fonts_(fonts), problems_(problems), store_(store), lines_(budget_bytes) {}

const CachedTexture* TextCache::line(const std::string& font_file, int pixel_size, SDL_Color color,
                                     const std::string& text, int width) {
  if (text.empty() || pixel_size <= 0 || width <= 0) return nullptr;
  // Red 255, green 128, blue 0 packs to 0xFF8000; the top byte stays zero so that stretched() can
  // OR the value under each pixel's own alpha.
  const std::uint32_t rgb = static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.g) << 8 | color.b;
  Key key{font_file, pixel_size, rgb, text, width};
  if (const CachedTexture* t = lines_.find(key)) return t;

  const std::string font_key = "font:" + font_file;
  // The key holds no pixel size, so a font that failed at one size is not tried again at another.
  if (problems_.reported(font_key)) return nullptr;
  TTF_Font* font = fonts_.font(font_file, pixel_size);
  if (!font) {
    problems_.report_once(font_key, "text in font '" + fonts_.resolve(font_file) + "' cannot be drawn: " +
                                        (fonts_.last_error().empty() ? "no font file" : fonts_.last_error()));
    return nullptr;
  }
  ++renders_;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
  if (!surface) {
    problems_.report_once("line:" + font_file + ":" + text,
                          "a line of text in font '" + fonts_.resolve(font_file) + "' cannot be rendered: " +
                              TTF_GetError());
    return nullptr;
  }
  // Stretching and the compositor take ARGB8888, which blended text normally is already.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  // A line rendered 103 pixels wide for a width of 100 is squeezed to 100; an exact match skips
  // the filter and stays as rendered.
  if (surface && surface->w != width) surface = stretched(surface, width, rgb);
  if (!surface) {
    problems_.report_once("line-pixels:" + font_file, "a line of text in font '" + fonts_.resolve(font_file) +
                                                          "' cannot be converted: " + SDL_GetError());
    return nullptr;
  }
  // Here the cache entry takes over the surface, so it is not freed as it is on the texture path
  // below.
  if (store_ == TextureStore::Pixels)
    return &lines_.insert(std::move(key), CachedTexture{nullptr, surface, surface->w, surface->h});
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  // Built before the surface is freed, because it reads the size from it.
  const CachedTexture made{texture, nullptr, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) {
    problems_.report_once("line-texture:" + font_file,
                          "a line of text in font '" + fonts_.resolve(font_file) +
                              "' cannot be made a texture: " + SDL_GetError());
    return nullptr;
  }
  // The glyph shapes are only in the alpha: unblended, the line would show as a solid rectangle.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return &lines_.insert(std::move(key), made);
}

}  // namespace engine
