#pragma once
// The game's window and its SDL renderer, and the engine's Display service on top of them.
// - A resizable window (HiDPI-aware), or desktop full screen; F11 switches between the two.
// - The hardware-accelerated renderer when there is one, else (or when asked) the software one;
//   SDL's offscreen and dummy video drivers always get the software renderer. Drawn in software,
//   the window loads no GL library.
// - screen_size() is the renderer's output size in pixels, the space of the engine's pointer.
// - Vertical sync and the target frame rate are kept here; the main loop asks frame_period() how
//   to pace itself. screenshot() only queues the file: the main loop saves it once the frame is drawn.
// Needs SDL's video subsystem for its whole life.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/display.h"

namespace engine {

struct WindowSettings {
  std::string title = "Vetrik";
  int width = 1280;  // window coordinates
  int height = 720;
  bool fullscreen = false;
  bool software = false;
  bool vsync = true;
};

class SdlWindow : public Display {
 public:
  // nullptr with the reason when the window or its renderer cannot be made.
  static std::unique_ptr<SdlWindow> create(const WindowSettings& settings, std::string& error);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Whether drawing is done by SDL's software renderer.
  bool software() const { return software_; }
  const std::string& renderer_name() const { return renderer_name_; }
  // The window's size in window coordinates (mouse positions are in these).
  Vec2 window_size() const;

  // --- Display ---
  Vec2 screen_size() const override;
  // Full screen is the desktop's full screen (its own resolution; the picture is letterboxed), with
  // or without a window manager; a window gets the size asked for, shrunk to fit the display, and
  // leaving full screen without a size asked for gives back the size the window had before it.
  void set_resolution(int width, int height, bool fullscreen) override;
  bool fullscreen() const override;
  int target_frame_rate() const override { return frame_rate_; }
  void set_target_frame_rate(int fps) override { frame_rate_ = fps > 0 ? fps : -1; }
  bool vsync() const override { return vsync_; }
  void set_vsync(bool on) override;
  // Presenting waits for the main loop's end of frame (take_present()), so that a screenshot can
  // still read the frame back before it is shown.
  void present() override { present_pending_ = true; }
  // A relative file name lands in the screenshot folder.
  void screenshot(const std::string& file) override;

  // Whether this frame drew a picture to present; clears the request.
  bool take_present() { return std::exchange(present_pending_, false); }

  void set_screenshot_folder(std::filesystem::path folder) { screenshot_folder_ = std::move(folder); }
  // The files asked for since the last call, in order.
  std::vector<std::string> take_screenshots();

  // Takes window events that are the window's own business (F11); true when it took the event.
  bool handle_event(const SDL_Event& event);
  void toggle_fullscreen();

  // Seconds between frames the main loop should keep to, 0 for as fast as presenting allows: the
  // target frame rate; without one, when vsync is wanted but the renderer does not wait for it, the
  // display's refresh rate.
  double frame_period() const;
  // Seconds between two refreshes of the window's display (60 Hz when it does not say).
  double refresh_period() const;
  // Whether presenting waits for the display's vertical blank.
  bool vsync_active() const { return vsync_active_; }

 private:
  SdlWindow() = default;
  void enter_fullscreen();
  // To the given size, or (0, 0) to the one before full screen.
  void leave_fullscreen(int width, int height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  std::string renderer_name_;
  bool vsync_ = true;
  bool vsync_active_ = false;
  int frame_rate_ = -1;
  bool present_pending_ = false;
  SDL_Point windowed_{0, 0};  // the window's size before full screen, window coordinates
  std::filesystem::path screenshot_folder_;
  std::vector<std::string> screenshots_;
};

}  // namespace engine
