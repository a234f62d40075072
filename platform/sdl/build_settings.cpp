/*
 * Picks the content folder by probing a list of candidates for build.yaml, and hands out the font
 * path fixed at build time.
 */
#include "platform/sdl/build_settings.h"

#include <SDL.h>

#include <vector>

namespace engine {

namespace fs = std::filesystem;

fs::path default_content_folder() {
  std::vector<fs::path> candidates;
  if (char* base = SDL_GetBasePath()) {
    const fs::path dir = fs::path(base).parent_path();  // the base path ends with a separator
    SDL_free(base);
    candidates.push_back(dir / "content");
    candidates.push_back(dir.parent_path() / "content");
    candidates.push_back(dir.parent_path().parent_path() / "content");
  }
  // Added even when SDL gives no base path, so the list is never empty and back() below is valid.
  candidates.emplace_back(VETRIK_CONTENT_DIR);
  std::error_code ec;
  for (const fs::path& c : candidates)
    if (fs::is_regular_file(c / "build.yaml", ec)) return fs::weakly_canonical(c, ec);
  return candidates.back();
}

std::string default_font_file() { return VETRIK_DEFAULT_FONT; }

}  // namespace engine
