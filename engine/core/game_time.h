#pragma once
// Game time. The step of a frame is the real frame time, capped at max_step, times the time scale;
// headless runs use a fixed real step instead. Time scale 0 freezes game time (and so every game-time
// wait and animation) but frames are still counted.
#include <algorithm>
#include <cstdint>

namespace engine {

class GameTime {
 public:
  float delta_time() const { return delta_; }
  float unscaled_delta_time() const { return unscaled_delta_; }
  double time() const { return time_; }
  double unscaled_time() const { return unscaled_time_; }
  std::uint64_t frame_count() const { return frame_; }

  float time_scale() const { return scale_; }
  void set_time_scale(float s) { scale_ = std::max(0.0f, s); }

  // 0 means real time; otherwise every frame advances by exactly this many real seconds.
  float fixed_step() const { return fixed_step_; }
  void set_fixed_step(float s) { fixed_step_ = std::max(0.0f, s); }
  float max_step() const { return max_step_; }
  void set_max_step(float s) { max_step_ = std::max(0.0f, s); }

  // Called by the engine at the start of a frame with the real time since the previous one.
  void begin_frame(float real_dt) {
    const float dt = fixed_step_ > 0 ? fixed_step_ : std::clamp(real_dt, 0.0f, max_step_);
    unscaled_delta_ = dt;
    delta_ = dt * scale_;
    time_ += delta_;
    unscaled_time_ += dt;
    ++frame_;
  }

 private:
  float delta_ = 0;
  float unscaled_delta_ = 0;
  double time_ = 0;
  double unscaled_time_ = 0;
  std::uint64_t frame_ = 0;
  float scale_ = 1;
  float fixed_step_ = 0;
  float max_step_ = 0.1f;
};

}  // namespace engine
