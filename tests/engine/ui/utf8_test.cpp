// UTF-8 helpers: characters are code points; upper-casing of Russian and Latin letters.
#include <gtest/gtest.h>

#include "engine/ui/utf8.h"

namespace engine {
namespace {

TEST(Utf8, CountsAndIndexesCodePoints) {
  const std::string text = "aЖ€😀b";  // 1, 2, 3, 4 and 1 bytes
  EXPECT_EQ(utf8_length(text), 5u);
  EXPECT_EQ(utf8_length(""), 0u);
  EXPECT_EQ(utf8_offset(text, 0), 0u);
  EXPECT_EQ(utf8_offset(text, 2), 3u);
  EXPECT_EQ(utf8_offset(text, 4), 10u);
  EXPECT_EQ(utf8_offset(text, 5), text.size());
  EXPECT_EQ(utf8_offset(text, 99), text.size());
  EXPECT_EQ(utf8_decode(text), U"aЖ€😀b");
  EXPECT_EQ(utf8_encode(U"aЖ€😀b"), text);
  EXPECT_EQ(utf8_substr(text, 1, 2), "Ж€");
  EXPECT_EQ(utf8_substr(text, 3), "😀b");
  EXPECT_EQ(utf8_substr(text, 7), "");
}

TEST(Utf8, MalformedBytesCountAsOneReplacementCharacterEach) {
  const std::string cases[] = {
      "\xD0",          // a lead byte cut off at the end
      "\xD0" "a",      // a lead byte without its continuation
      "\x80",          // a stray continuation byte
      "\xC0\xAF",      // an overlong '/' (two malformed bytes)
      "\xED\xA0\x80",  // a surrogate (three malformed bytes)
  };
  const std::size_t lengths[] = {1, 2, 1, 2, 3};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(utf8_length(cases[i]), lengths[i]) << i;
    EXPECT_EQ(utf8_decode(cases[i])[0], U'\xFFFD') << i;
  }
  // Upper-casing copies malformed bytes as they are.
  EXPECT_EQ(to_upper_utf8("a\x80" "ё"), "A\x80" "Ё");
}

TEST(Utf8, UpperCasesRussianAndLatinLetters) {
  EXPECT_EQ(to_upper_utf8("ёлка и ЁЖИК"), "ЁЛКА И ЁЖИК");
  EXPECT_EQ(to_upper_utf8("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"), "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
  EXPECT_EQ(to_upper_utf8("hello, world 42!"), "HELLO, WORLD 42!");
  EXPECT_EQ(to_upper_utf8("àéîõü ÿ çñ"), "ÀÉÎÕÜ Ÿ ÇÑ");
  EXPECT_EQ(to_upper_utf8("łąśćžň ı"), "ŁĄŚĆŽŇ I");
  // What is not a small letter stays: digits, signs, capitals, ß, the division sign.
  EXPECT_EQ(to_upper_utf8("÷ ß € 😀 ЖZ"), "÷ ß € 😀 ЖZ");
  EXPECT_EQ(to_upper_utf8(""), "");
}

}  // namespace
}  // namespace engine
