#pragma once
// What line layout needs to know about a font: its line height, its ascent and the width of a run of
// text, all in units where one unit is one pixel of a font of `size` pixels. The engine finds the
// implementation as a service (engine().find_service<FontMetrics>()); the platform provides one that
// reads real font files in every mode, so headless layout equals drawn layout.
//
// An empty font file means the default font, which the program sets from its settings.
#include <string>
#include <string_view>

namespace engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  virtual float line_height(const std::string& font_file, int size) = 0;
  virtual float ascent(const std::string& font_file, int size) = 0;
  // The advance width of a run of UTF-8 text without line feeds.
  virtual float measure(const std::string& font_file, int size, std::string_view utf8) = 0;

  const std::string& default_font() const { return default_font_; }
  void set_default_font(std::string file) { default_font_ = std::move(file); }
  // The file a label's font names: its own, or the default one when it names none.
  const std::string& resolve(const std::string& font_file) const {
    return font_file.empty() ? default_font_ : font_file;
  }

 private:
  std::string default_font_;
};

}  // namespace engine
