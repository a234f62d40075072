#pragma once
// The display of headless runs: a fixed screen size, and a record of what the game asked for.
// The fullscreen flag, frame rate and vsync follow the requests, so the game reads back what it set.
#include <string>
#include <vector>

#include "engine/io/display.h"

namespace engine {

struct ResolutionRequest {
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  bool operator==(const ResolutionRequest&) const = default;
};

class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(int width = 1920, int height = 1080)
      : size_(static_cast<float>(width), static_cast<float>(height)) {}

  Vec2 screen_size() const override { return size_; }
  void set_resolution(int width, int height, bool fullscreen) override;
  bool fullscreen() const override { return fullscreen_; }
  int target_frame_rate() const override { return frame_rate_; }
  void set_target_frame_rate(int fps) override { frame_rate_ = fps; }
  bool vsync() const override { return vsync_; }
  void set_vsync(bool on) override { vsync_ = on; }
  void present() override { ++presented_; }
  void screenshot(const std::string& file) override { screenshots_.push_back(file); }

  // Frames presented since the start.
  int presented_frames() const { return presented_; }

  const std::vector<ResolutionRequest>& resolution_requests() const { return resolutions_; }
  const std::vector<std::string>& screenshots() const { return screenshots_; }

 private:
  Vec2 size_;
  bool fullscreen_ = false;
  int frame_rate_ = -1;
  bool vsync_ = false;
  int presented_ = 0;
  std::vector<ResolutionRequest> resolutions_;
  std::vector<std::string> screenshots_;
};

}  // namespace engine
