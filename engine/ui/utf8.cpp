/*
 * Converts between UTF-8 bytes and code points, and upper-cases text. Reading goes through decode,
 * which takes at least one byte even on malformed input, so the loops over a text end; counting,
 * offsets and substrings are walks from the start and cost time in proportion to the bytes passed.
 * utf8_append is the writing side and replaces what is no valid code point.
 */
#include "engine/ui/utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The code point at pos and the number of bytes it takes (1 for a malformed byte).
char32_t decode(std::string_view text, std::size_t pos, std::size_t& len) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  // Stays 1 on each failure below, so only the lead byte is consumed and the bytes after it are
  // decoded afresh: a text ending in E2 82 yields two U+FFFD.
  len = 1;
  if (b0 < 0x80) return b0;
  std::size_t need = 0;
  char32_t cp = 0;
  char32_t min = 0;
  // The lead byte's high bits give the number of continuation bytes, its low bits the top of the
  // value. C3 A9: need 1, cp 3, then (3 << 6) | 0x29 = 0xE9. min is the smallest value that needs
  // this length; C0 AF gives 0x2F, below 0x80, and is refused.
  if ((b0 & 0xE0) == 0xC0) {
    need = 1;
    cp = b0 & 0x1Fu;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    need = 2;
    cp = b0 & 0x0Fu;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    need = 3;
    cp = b0 & 0x07u;
    min = 0x10000;
  } else {
    return kReplacement;
  }
  if (pos + need >= text.size()) return kReplacement;
  for (std::size_t i = 1; i <= need; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + i]);
    if (!is_continuation(b)) return kReplacement;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  // Overlong forms, surrogates and values past the Unicode range are malformed.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  len = need + 1;
  return cp;
}

}  // namespace

// pos must lie inside the text: decode reads text[pos] without a check.
char32_t utf8_next(std::string_view text, std::size_t& pos) {
  std::size_t len = 0;
  const char32_t cp = decode(text, pos, len);
  pos += len;
  return cp;
}

void utf8_append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t utf8_length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) utf8_next(text, pos);
  return n;
}

std::u32string utf8_decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) out += utf8_next(text, pos);
  return out;
}

std::string utf8_encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) utf8_append(out, cp);
  return out;
}

std::size_t utf8_offset(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < text.size(); ++i) utf8_next(text, pos);
  return pos;
}

std::string_view utf8_substr(std::string_view text, std::size_t first, std::size_t count) {
  const std::size_t begin = utf8_offset(text, first);
  const std::string_view rest = text.substr(begin);
  // npos is handled apart, so that the rest is not walked just to find its end.
  return rest.substr(0, count == std::string_view::npos ? rest.size() : utf8_offset(rest, count));
}

char32_t to_upper(char32_t cp) {
  if (cp >= U'a' && cp <= U'z') return cp - 0x20;
  // Latin-1: à..þ except ÷; ÿ has its capital in Latin Extended-A.
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
  if (cp == 0xFF) return 0x178;
  // Latin Extended-A pairs capital/small letters on even/odd code points, with a shift in the middle.
  if (cp == 0x131) return U'I';  // dotless i
  if (cp == 0x17F) return U'S';  // long s
  // Here the capital is the even one: 0x101 gives 0x100. Dotless i (0x131) lies in this range too,
  // so it has to be dealt with before.
  if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) return (cp & 1u) ? cp - 1 : cp;
  // Here the capital is the odd one: 0x13A gives 0x139.
  if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) return (cp & 1u) ? cp : cp - 1;
  // Cyrillic: а..я, then ѐ..џ (ё among them) whose capitals sit at Ѐ..Џ.
  if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;
  if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;
  return cp;
}

std::string to_upper_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t len = 0;
    const char32_t cp = decode(text, pos, len);
    const char32_t up = to_upper(cp);
    // Unchanged characters keep their source bytes; re-encoding would swell a malformed byte into
    // the three bytes of U+FFFD.
    if (up == cp)
      out.append(text.substr(pos, len));
    else
      utf8_append(out, up);
    pos += len;
  }
  return out;
}

}  // namespace engine
