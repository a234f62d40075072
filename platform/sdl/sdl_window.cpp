#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

namespace {

bool has_no_display() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::create(const WindowSettings& settings, std::string& error) {
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  const bool no_display = has_no_display();
  const bool software = settings.software || no_display;
  // Drawn in software, the window's pixels go to the screen as they are: otherwise SDL shows them
  // through a texture of a GL renderer and loads a whole GL stack for it (offscreen, to show nothing).
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 160, 90);
  // Created as a window and then switched, so that full screen is the same with or without a window
  // manager (see enter_fullscreen).
  if (settings.fullscreen) w->enter_fullscreen();

  if (!software) {
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!w->renderer_) {
      SDL_Log("No hardware-accelerated renderer (%s); drawing in software", SDL_GetError());
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
    w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    w->renderer_name_ = info.name ? info.name : "";
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  w->set_vsync(settings.vsync);
  return w;
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

Vec2 SdlWindow::window_size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::screen_size() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return window_size();
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::enter_fullscreen() {
  if (fullscreen()) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  windowed_ = {w, h};
  // Without a window manager nobody acts on the full-screen request, yet SDL takes the window to be
  // as large as the display and draws that much into it: the picture comes out enlarged and cut.
  // Covering the display first makes that true either way; a window manager then takes over.
  SDL_Rect bounds;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
  }
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::leave_fullscreen(int width, int height) {
  if (!fullscreen() && (width <= 0 || height <= 0)) return;
  SDL_SetWindowFullscreen(window_, 0);
  // Without a window manager the window keeps the display's size: the windowed size is set again
  // explicitly, which also tells the renderer its output changed.
  if (width <= 0 || height <= 0) {
    width = windowed_.x;
    height = windowed_.y;
  }
  if (width <= 0 || height <= 0) return;
  SDL_Rect usable;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Keep the shape the game asked for while shrinking it onto the display.
    const double fit = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
    width = std::max(1, static_cast<int>(width * fit));
    height = std::max(1, static_cast<int>(height * fit));
  }
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlWindow::set_resolution(int width, int height, bool fullscreen) {
  if (fullscreen)
    enter_fullscreen();
  else
    leave_fullscreen(width, height);
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::set_vsync(bool on) {
  vsync_ = on;
  // The software renderer has no vertical blank to wait on; asked for vsync, SDL would sleep in every
  // present, on top of our own pacing and even in runs that must go as fast as they can (replays).
  vsync_active_ = SDL_RenderSetVSync(renderer_, on && !software_ ? 1 : 0) == 0 && on && !software_;
}

void SdlWindow::toggle_fullscreen() {
  if (fullscreen())
    leave_fullscreen(0, 0);
  else
    enter_fullscreen();
}

bool SdlWindow::handle_event(const SDL_Event& e) {
  if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.scancode == SDL_SCANCODE_F11) {
    if (e.type == SDL_KEYDOWN && !e.key.repeat) toggle_fullscreen();
    return true;
  }
  return false;
}

void SdlWindow::screenshot(const std::string& file) {
  if (file.empty()) return;
  const std::filesystem::path p(file);
  screenshots_.push_back(p.is_relative() && !screenshot_folder_.empty() ? (screenshot_folder_ / p).string() : file);
}

std::vector<std::string> SdlWindow::take_screenshots() { return std::exchange(screenshots_, {}); }

double SdlWindow::frame_period() const {
  if (frame_rate_ > 0) return 1.0 / frame_rate_;
  if (!vsync_ || vsync_active_) return 0;
  return refresh_period();
}

double SdlWindow::refresh_period() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : 60;
  return 1.0 / hz;
}

}  // namespace engine
