/*
 * Registers a font loader that runs its cheapest tests first: extension, then the first four
 * bytes, then the optional platform check. The first failure fills the error and returns null. A
 * font that passes holds only its file path, not its contents.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

#include "engine/data/asset_store.h"

namespace engine {

namespace {

std::string lower(std::string s) {
  // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
  // which bytes above 127 can be as plain char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// sfnt versions: TrueType outlines (0x00010000 or "true") and CFF outlines ("OTTO").
bool has_font_signature(const std::array<char, 4>& head) {
  const std::string_view h(head.data(), head.size());
  // The explicit length 4 is needed because the literal holds zero bytes, where a plain C string
  // would end.
  return h == std::string_view("\0\1\0\0", 4) || h == "true" || h == "OTTO";
}

}  // namespace

void add_font_loader(AssetStore& store, FontCheck check) {
  store.add_loader(Font::asset_kind, [check = std::move(check)](const std::filesystem::path& file,
                                                                const std::string& content_path,
                                                                std::string& error) -> std::shared_ptr<Asset> {
    const std::string ext = lower(file.extension().string());
    if (ext != ".ttf" && ext != ".otf") {
      error = "font '" + content_path + "' must be a .ttf or .otf file";
      return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::array<char, 4> head{};
    if (!in.read(head.data(), head.size())) {
      error = "font '" + content_path + "' is too short to be a font file";
      return nullptr;
    }
    if (!has_font_signature(head)) {
      error = "font '" + content_path + "' is not a TrueType or OpenType font file";
      return nullptr;
    }
    std::string reason;
    // An empty FontCheck is skipped, leaving the signature as the last test.
    if (check && !check(file, reason)) {
      error = "font '" + content_path + "' cannot be opened: " + reason;
      return nullptr;
    }
    return std::make_shared<Font>(file.string());
  });
}

}  // namespace engine
