/*
 * Logs and keeps the first message under each key, and drops later ones with that key.
 */
#include "platform/sdl/draw_problems.h"

#include <SDL.h>

namespace engine {

void DrawProblems::report_once(const std::string& key, std::string message) {
  if (!keys_.insert(key).second) return;
  SDL_LogError(SDL_LOG_CATEGORY_RENDER, "%s", message.c_str());
  messages_.push_back(std::move(message));
}

}  // namespace engine
