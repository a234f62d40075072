#pragma once
// Helpers for the SDL renderer's tests: an offscreen window with SDL's software renderer, frames
// read back from it, and colour comparisons that print as #RRGGBB.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine::test {

// Which of SDL's renderers draws: the software one (what headless runs use) or, where the offscreen
// driver offers one, OpenGL (through whatever GL the machine has), which takes SDL_RenderGeometry as
// GPUs do.
enum class Backend { Software, OpenGl };

inline std::string backend_name(Backend b) { return b == Backend::Software ? "software" : "opengl"; }

// SDL's video (offscreen driver), a window of the given size and a renderer; all gone with the
// object. Check ok() first.
class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height, Backend backend = Backend::Software) {
    const bool gl = backend == Backend::OpenGl;
#if defined(__SANITIZE_ADDRESS__)
    if (gl) {
      error_ = "OpenGL is not tried under AddressSanitizer: the system's GL driver never frees some of its "
               "memory, and it is unloaded before the leak check, which would count it as our leaks";
      return;
    }
#endif
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The software renderer draws into the window's surface, which SDL would otherwise back with a
    // GL texture (through a software GL in the offscreen driver): slower to start and to present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = std::string("SDL video: ") + SDL_GetError();
      return;
    }
    video_ = true;
    window_ = SDL_CreateWindow("render test", 0, 0, width, height, SDL_WINDOW_HIDDEN | (gl ? SDL_WINDOW_OPENGL : 0));
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, gl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    if (!renderer_) error_ = backend_name(backend) + " window or renderer: " + SDL_GetError();
  }
  ~OffscreenCanvas() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string error_;
};

// Skips the test when the backend is missing here (OpenGL on a machine without GL), fails it when
// the software renderer is.
inline void require_canvas(const OffscreenCanvas& c, Backend backend) {
  if (c.ok()) return;
  if (backend == Backend::OpenGl) GTEST_SKIP() << c.error();
  FAIL() << c.error();
}

// One frame's pixels, read back from a renderer.
class Frame {
 public:
  explicit Frame(SDL_Renderer* renderer) {
    SDL_GetRendererOutputSize(renderer, &width_, &height_);
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width_ * 4);
  }
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // 0xRRGGBB at a pixel (black outside the frame).
  std::uint32_t at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] &
           0xFFFFFF;
  }
  // The pixel under a world point, through the default camera (at the origin, size 540).
  std::uint32_t at_world(Vec2 world) const {
    const Vec2 p = Camera::default_world_to_screen(world, size());
    return at(static_cast<int>(p.x), static_cast<int>(p.y));
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

inline int red(std::uint32_t c) { return static_cast<int>(c >> 16 & 0xFF); }
inline int green(std::uint32_t c) { return static_cast<int>(c >> 8 & 0xFF); }
inline int blue(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
inline int brightness(std::uint32_t c) { return red(c) + green(c) + blue(c); }

inline std::string hex(std::uint32_t c) {
  char s[8];
  std::snprintf(s, sizeof s, "#%06X", c & 0xFFFFFF);
  return s;
}

// Each channel within the tolerance.
inline ::testing::AssertionResult color_near(std::uint32_t actual, std::uint32_t expected, int tolerance = 3) {
  if (std::abs(red(actual) - red(expected)) <= tolerance && std::abs(green(actual) - green(expected)) <= tolerance &&
      std::abs(blue(actual) - blue(expected)) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << hex(actual) << " is not " << hex(expected) << " (within " << tolerance
                                       << ")";
}

// The mix of a colour drawn with alpha over another.
inline std::uint32_t blend(std::uint32_t top, std::uint32_t under, float alpha) {
  auto mix = [&](int t, int u) {
    return static_cast<std::uint32_t>(static_cast<float>(t) * alpha + static_cast<float>(u) * (1 - alpha) + 0.5f);
  };
  return mix(red(top), red(under)) << 16 | mix(green(top), green(under)) << 8 | mix(blue(top), blue(under));
}

}  // namespace engine::test
