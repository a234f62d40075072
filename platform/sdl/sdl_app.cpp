#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

bool SdlApp::openable(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  if (scheme.size() == url.size()) return false;
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool control = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (control) return false;
  if (scheme == "mailto") return url.size() > 7;
  // Local files only as documents the game ships (PDF), never anything the system might run.
  if (scheme == "file") {
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.compare(0, 8, "file:///") == 0 && lower.size() > 12 && lower.compare(lower.size() - 4, 4, ".pdf") == 0;
  }
  return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 &&
         url.size() > scheme.size() + 3;
}

void SdlApp::open_url(const std::string& url) {
  urls_.push_back(url);
  if (!openable(url)) {
    SDL_Log("Not opening '%s': only web and mail addresses and PDF documents are opened", url.c_str());
    return;
  }
  if (!open_addresses_) {
    SDL_Log("Not opening '%s' in a run without a display", url.c_str());
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("Cannot open '%s': %s", url.c_str(), SDL_GetError());
}

std::filesystem::path SdlApp::user_data_folder() {
  char* path = SDL_GetPrefPath("", "vetrik");
  if (!path) return {};
  std::filesystem::path p(path);
  SDL_free(path);
  return p;
}

}  // namespace engine
