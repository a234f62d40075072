#include "tools/documents/font_set.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "tools/documents/document_error.h"

namespace engine::docs {

namespace {

const FcChar8* fc_string(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

PangoFontDescription* face_of(FcConfig* config, const std::string& file) {
  FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &name) == FcResultMatch &&
        file == reinterpret_cast<const char*>(name)) {
      return pango_fc_font_description_from_pattern(fonts->fonts[i], FALSE);
    }
  }
  throw DocumentError(file, 0, "fontconfig took the file but lists no face from it");
}

}  // namespace

FontSet::FontSet(const std::filesystem::path& title_font, const std::filesystem::path& body_font) {
  // A configuration of our own, built empty: it reads neither the system's settings nor its fonts.
  FcConfig* config = FcConfigCreate();
  try {
    std::string files[2];
    int i = 0;
    for (const auto* path : {&title_font, &body_font}) {
      std::error_code error;
      const std::string file = std::filesystem::absolute(*path, error).lexically_normal().string();
      if (!std::filesystem::is_regular_file(file, error)) {
        throw DocumentError(path->string(), 0, "font file not found");
      }
      if (FcConfigAppFontAddFile(config, fc_string(file)) == FcFalse) {
        throw DocumentError(path->string(), 0, "fontconfig cannot read this font file");
      }
      files[i++] = file;
    }
    title_ = face_of(config, files[0]);
    body_ = face_of(config, files[1]);
    if (pango_font_description_equal(title_, body_)) {
      throw DocumentError(body_font.string(), 0, "the body font is the same face as the title font");
    }
  } catch (...) {
    FcConfigDestroy(config);
    pango_font_description_free(title_);
    pango_font_description_free(body_);
    throw;
  }
  // The process's current configuration too: pango's start-up then finds fontconfig set up and
  // never loads the system's settings and fonts behind our back.
  FcConfigSetCurrent(config);
  font_map_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(reinterpret_cast<PangoFcFontMap*>(font_map_), config);
  FcConfigDestroy(config);  // fontconfig and the font map hold their own references
}

FontSet::~FontSet() {
  pango_font_description_free(title_);
  pango_font_description_free(body_);
  // The font map of pango 1.50 keeps its reference to the configuration past its own end; handing the
  // configuration back first releases it, and is harmless where pango does that itself.
  pango_fc_font_map_set_config(reinterpret_cast<PangoFcFontMap*>(font_map_), nullptr);
  g_object_unref(font_map_);
}

}  // namespace engine::docs

// Fontconfig keeps the insides of its patterns behind offsets rather than pointers, so the leak checker
// of sanitizer builds cannot follow them and reports fontconfig's live data, the current configuration
// included, as lost. The checker asks programs for such exceptions through this hook.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
