// The font service: one face per font file, set to each size it is asked for, with the metrics a
// face opened at that size has.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/fonts/ttf_font_metrics.h"
#include "ui_test_support.h"

namespace engine {
namespace {

using test::kComfortaa;
using test::kPtSans;

TEST(TtfFontMetrics, EachFileIsOpenedOnceForAllItsSizes) {
  VETRIK_REQUIRE_FONT(kPtSans);
  VETRIK_REQUIRE_FONT(kComfortaa);
  TtfFontMetrics metrics(kPtSans);
  const std::string text = "Природный газ";
  // Sizes going up, down and back, in two files, as a scaling animation asks for them.
  const int sizes[] = {12, 40, 13, 90, 40, 12, 7};
  for (const std::string& file : {kPtSans, kComfortaa, std::string()}) {
    for (const int size : sizes) {
      const float width = metrics.measure(file, size, text);
      const float line = metrics.line_height(file, size);
      const float ascent = metrics.ascent(file, size);
      TTF_Font* own = TTF_OpenFont(file.empty() ? kPtSans.c_str() : file.c_str(), size);
      ASSERT_NE(own, nullptr) << TTF_GetError();
      int w = 0, h = 0;
      TTF_SizeUTF8(own, text.c_str(), &w, &h);
      EXPECT_EQ(width, static_cast<float>(w)) << file << " " << size;
      EXPECT_EQ(line, static_cast<float>(TTF_FontLineSkip(own))) << file << " " << size;
      EXPECT_EQ(ascent, static_cast<float>(TTF_FontAscent(own))) << file << " " << size;
      TTF_CloseFont(own);
    }
  }
  EXPECT_EQ(metrics.opened(), 2) << "the default font is the same file as PT Sans";

  // A file that cannot be opened is tried once, whatever the sizes.
  for (const int size : sizes) EXPECT_EQ(metrics.measure("/no/such/font.ttf", size, text), 0.0f);
  EXPECT_EQ(metrics.opened(), 3);
  EXPECT_NE(metrics.last_error().find("/no/such/font.ttf"), std::string::npos);
}

}  // namespace
}  // namespace engine
