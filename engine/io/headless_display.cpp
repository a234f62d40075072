/*
 * Logs each resolution request and makes its fullscreen flag the current one.
 */
#include "engine/io/headless_display.h"

namespace engine {

void HeadlessDisplay::set_resolution(int width, int height, bool fullscreen) {
  // size_ is left alone, so screen_size() still returns the constructor's size after a request.
  resolutions_.push_back({width, height, fullscreen});
  fullscreen_ = fullscreen;
}

}  // namespace engine
