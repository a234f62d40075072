#include "engine/io/file_address.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr std::string_view kFile = "file://";

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c) {
  if (is_ascii_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string file_address(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out(kFile);
  if (!path.starts_with('/')) out += '/';
  for (const char ch : path) {
    const auto byte = static_cast<unsigned char>(ch);
    if (is_ascii_letter(ch) || is_ascii_digit(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~' || ch == '/' ||
        ch == ':') {
      out += ch;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

std::optional<std::string> file_address_path(std::string_view url) {
  // The size test must come first, since std::equal reads as many characters of url as the prefix
  // has. Only url's side is lowered because the prefix is already lower case.
  if (url.size() < kFile.size() || !std::equal(kFile.begin(), kFile.end(), url.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
      }))
    return std::nullopt;
  std::string path;
  for (std::size_t i = kFile.size(); i < url.size(); ++i) {
    if (url[i] != '%') {
      path += url[i];
      continue;
    }
    // Both digits must lie inside url before either is read, and -1 marks a bad one. "%41" gives 4
    // * 16 + 1 = 65, the letter A.
    const int high = i + 2 < url.size() ? hex_value(url[i + 1]) : -1;
    const int low = high >= 0 ? hex_value(url[i + 2]) : -1;
    if (low < 0 || (high == 0 && low == 0)) return std::nullopt;
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // "/C:/Games/..." is a drive's path.
  if (path.size() > 2 && path[0] == '/' && is_ascii_letter(path[1]) && path[2] == ':') path.erase(0, 1);
  return path;
}

}  // namespace engine
