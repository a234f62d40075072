/*
 * Measures text and hands out font faces through SDL2_ttf. The three measuring methods and outside
 * callers all go through font(), which finds or opens the face in fonts_ and sets its size, so a
 * face fetched earlier changes size under its holder when the same file is asked for at another.
 * The library starts with the first font needed, not at construction.
 */
#include "platform/fonts/ttf_font_metrics.h"

#include <SDL_ttf.h>

#include <string>

namespace engine {

TtfFontMetrics::TtfFontMetrics(std::string default_font) { set_default_font(std::move(default_font)); }

TtfFontMetrics::~TtfFontMetrics() {
  // Faces are closed before TTF_Quit; a failed file has an entry with no face.
  for (auto& [file, face] : fonts_)
    if (face.font) TTF_CloseFont(face.font);
  if (initialized_) TTF_Quit();
}

bool TtfFontMetrics::start(std::string& reason) {
  if (initialized_) return true;
  if (TTF_Init() != 0) {
    reason = std::string("cannot start the font library: ") + TTF_GetError();
    return false;
  }
  initialized_ = true;
  return true;
}

TTF_Font* TtfFontMetrics::font(const std::string& font_file, int size) {
  const std::string& file = resolve(font_file);
  if (size <= 0 || file.empty()) return nullptr;
  if (auto it = fonts_.find(file); it != fonts_.end()) {
    Face& face = it->second;
    // Setting a size drops the face's cached glyphs: only when it changes.
    if (face.font && face.size != size) {
      // On failure face.size keeps its old value, so the next call tries the resize again.
      if (TTF_SetFontSize(face.font, size) != 0) {
        last_error_ = "cannot set font '" + file + "' to size " + std::to_string(size) + ": " + TTF_GetError();
        return nullptr;
      }
      face.size = size;
    }
    return face.font;
  }
  if (!start(last_error_)) return nullptr;
  // Counts attempts: a file that fails to open adds one too, but only once, since its null face is
  // cached below.
  ++opened_;
  TTF_Font* f = TTF_OpenFont(file.c_str(), size);
  if (!f) last_error_ = "cannot open font '" + file + "': " + TTF_GetError();
  fonts_[file] = Face{f, size};
  return f;
}

bool TtfFontMetrics::opens(const std::string& font_file, std::string& reason) {
  if (!start(reason)) return false;
  // Any size does: opening reads the font's tables, which is where a damaged file fails.
  TTF_Font* f = TTF_OpenFont(font_file.c_str(), 16);
  if (!f) {
    reason = TTF_GetError();
    return false;
  }
  TTF_CloseFont(f);
  return true;
}

float TtfFontMetrics::line_height(const std::string& font_file, int size) {
  TTF_Font* f = font(font_file, size);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0.0f;
}

float TtfFontMetrics::ascent(const std::string& font_file, int size) {
  TTF_Font* f = font(font_file, size);
  return f ? static_cast<float>(TTF_FontAscent(f)) : 0.0f;
}

float TtfFontMetrics::measure(const std::string& font_file, int size, std::string_view utf8) {
  if (utf8.empty()) return 0.0f;
  TTF_Font* f = font(font_file, size);
  if (!f) return 0.0f;
  // SDL_ttf reads up to a terminating zero, which a string_view need not have.
  const std::string text(utf8);
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0.0f;
  return static_cast<float>(w);
}

}  // namespace engine
