#pragma once
// The two font files a document is set in, registered with a fontconfig configuration of their own:
// pango then sees these two faces and nothing else, so no system font can stand in for them.
#include <filesystem>
#include <memory>
#include <string>

#include <pango/pango.h>

namespace engine::docs {

class FontSet {
public:
  // Throws DocumentError naming a file that is missing or not a font.
  FontSet(const std::filesystem::path& title_font, const std::filesystem::path& body_font);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  PangoFontMap* font_map() const { return font_map_; }
  // Family, weight and style of each file's face, as pango asks for it.
  const PangoFontDescription* title() const { return title_; }
  const PangoFontDescription* body() const { return body_; }

private:
  PangoFontMap* font_map_ = nullptr;
  PangoFontDescription* title_ = nullptr;
  PangoFontDescription* body_ = nullptr;
};

}  // namespace engine::docs
