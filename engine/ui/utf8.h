#pragma once
// UTF-8 helpers. The engine's "characters" are Unicode code points of UTF-8 text: Russian letters are
// one character each, as the game's text counting and line layout expect. A malformed byte counts as
// one character and decodes to U+FFFD, so broken content never stalls a loop.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Decodes the code point starting at byte `pos` and advances `pos` past it.
char32_t utf8_next(std::string_view text, std::size_t& pos);
// Appends the UTF-8 encoding of a code point (invalid ones as U+FFFD).
void utf8_append(std::string& out, char32_t cp);

std::size_t utf8_length(std::string_view text);
std::u32string utf8_decode(std::string_view text);
std::string utf8_encode(std::u32string_view text);
// The byte offset of the n-th code point; text.size() when n is at or past the end.
std::size_t utf8_offset(std::string_view text, std::size_t n);
// `count` code points starting at code point `first` (clamped to the text).
std::string_view utf8_substr(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

// Upper-cases Latin (ASCII, Latin-1, Latin Extended-A) and Cyrillic letters, Ё included; every other
// character, and every malformed byte, is copied unchanged.
char32_t to_upper(char32_t cp);
std::string to_upper_utf8(std::string_view text);

}  // namespace engine
