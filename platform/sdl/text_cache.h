#pragma once
// Rendered lines of text: each (font file, pixel size, colour, text, width) is rendered once, with
// the very TTF fonts the layout measured with, and stretched to the width the layout gave the line:
// the layout measures at the label's own size, and at other pixel sizes glyph widths do not scale
// exactly (hinting, whole-pixel advances), so a line drawn as rendered would run past its box. The colour is rendered in rather than tinted at drawing time,
// which would send every copy down a slower path; its alpha is left to the drawing, so fades reuse
// the texture. Kept within a byte budget, least recently used out first, as SDL textures or as
// plain pixels (TextureStore). A font that cannot be opened is reported once, naming the file.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/sdl/draw_problems.h"
#include "platform/sdl/texture_lru.h"

namespace engine {

class TtfFontMetrics;

class TextCache {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{8} << 20;

  TextCache(SDL_Renderer* renderer, TtfFontMetrics& fonts, DrawProblems& problems,
            std::size_t budget_bytes = kDefaultBudget, TextureStore store = TextureStore::SdlTextures);

  // The texture of one line in the colour's red, green and blue (opaque), `width` pixels wide, or
  // nullptr for an empty line or when it cannot be rendered.
  const CachedTexture* line(const std::string& font_file, int pixel_size, SDL_Color color, const std::string& text,
                            int width);
  void end_frame() { lines_.end_frame(); }
  void idle_frame() { lines_.idle_frame(); }
  // A new scene is drawn from now on (texture_lru.h).
  void scene_started() { lines_.scene_started(); }

  // How many lines were rendered anew.
  int renders() const { return renders_; }
  std::size_t size() const { return lines_.size(); }
  std::size_t bytes() const { return lines_.bytes(); }

 private:
  struct Key {
    std::string font;
    int size = 0;
    std::uint32_t rgb = 0;
    std::string text;
    int width = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      const std::hash<std::string> h;
      return h(k.font) ^ (h(k.text) * 31) ^ (std::hash<int>()(k.size) * 0x9E3779B97F4A7C15ull) ^
             (std::hash<std::uint32_t>()(k.rgb) * 0xC2B2AE3D27D4EB4Full) ^ (std::hash<int>()(k.width) * 0x165667B19E3779F9ull);
    }
  };

  SDL_Renderer* renderer_;
  TtfFontMetrics& fonts_;
  DrawProblems& problems_;
  TextureStore store_;
  int renders_ = 0;
  TextureLru<Key, KeyHash> lines_;
};

}  // namespace engine
