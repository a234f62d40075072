#pragma once
// The window and its picture, as the platform provides them. Found as a service:
// engine.find_service<Display>().
#include <string>

#include "engine/core/math.h"

namespace engine {

class Display {
 public:
  virtual ~Display() = default;
  // The drawable size in pixels.
  virtual Vec2 screen_size() const = 0;
  virtual void set_resolution(int width, int height, bool fullscreen) = 0;
  virtual bool fullscreen() const = 0;
  // Frames per second the main loop aims for; -1 = as fast as it can (or as vsync allows).
  virtual int target_frame_rate() const = 0;
  virtual void set_target_frame_rate(int fps) = 0;
  virtual bool vsync() const = 0;
  virtual void set_vsync(bool on) = 0;
  // A new picture has been drawn this frame: show it when the frame ends. Frames that drew nothing
  // new do not call it, and the picture last shown stays.
  virtual void present() {}
  // Saves the next finished frame as a PNG file.
  virtual void screenshot(const std::string& file) = 0;
};

}  // namespace engine
