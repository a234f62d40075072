#pragma once
// Font metrics from real font files through SDL2_ttf. Used in every mode, headless included, so that
// tests lay text out exactly as the window draws it. Each file is opened once, as one face that is
// set to each size as it is asked for, and kept until the metrics are destroyed. A file that cannot be opened measures as zero and is reported once
// through last_error().
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/font_metrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TtfFontMetrics : public FontMetrics {
 public:
  explicit TtfFontMetrics(std::string default_font = {});
  ~TtfFontMetrics() override;
  TtfFontMetrics(const TtfFontMetrics&) = delete;
  TtfFontMetrics& operator=(const TtfFontMetrics&) = delete;

  float line_height(const std::string& font_file, int size) override;
  float ascent(const std::string& font_file, int size) override;
  float measure(const std::string& font_file, int size, std::string_view utf8) override;

  // The opened font set to the size, or nullptr when the file cannot be opened (the reason is in
  // last_error()). It keeps that size until the next call for the same file.
  TTF_Font* font(const std::string& font_file, int size);
  // How many times a font file was opened.
  int opened() const { return opened_; }
  const std::string& last_error() const { return last_error_; }
  // Whether a file opens as a font, tried afresh each time (nothing is kept); false with the font
  // library's reason.
  bool opens(const std::string& font_file, std::string& reason);

 private:
  // Starts the font library once; false with the reason.
  bool start(std::string& reason);

  bool initialized_ = false;
  struct Face {
    TTF_Font* font = nullptr;  // nullptr: failed, not retried
    int size = 0;              // the size it is set to
  };
  std::map<std::string, Face> fonts_;
  int opened_ = 0;
  std::string last_error_;
};

}  // namespace engine
