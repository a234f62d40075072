#pragma once
// The --timings file: when each frame ended, how long it took and which scene it drew, every scene
// load request, and the first frame of each new scene, for measuring a real run from outside.
//
//   vetrik-timings 1
//   prepare FRAME SCENE                  SCENE was built ahead of its load during frame FRAME
//   load FRAME T_MS BUILD_INDEX          a load was requested during frame FRAME, at T_MS
//   first FRAME T_MS SCENE               frame FRAME was the first one of SCENE; T_MS: its end
//   frame FRAME T_MS DURATION_MS SCENE   frame FRAME ended at T_MS, DURATION_MS after it began
//   raster FRAME WIDTH HEIGHT FILE       a picture was decoded or rasterized at that size during
//                                        frame FRAME (ahead, on a worker, or to draw it)
//
// Times are milliseconds (three decimals) of the system's monotonic clock, the one
// std::chrono::steady_clock reads, so another process on the machine can set them beside its own.
// A frame runs from the start of its event reading to the end of presenting; pacing is not in it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

class FrameTimings {
 public:
  using Clock = std::chrono::steady_clock;

  // False with the reason when the file cannot be written.
  bool open(const std::filesystem::path& file, std::string& error);
  bool is_open() const { return out_.is_open(); }

  void prepared(std::uint64_t frame, const std::string& scene);
  void load_requested(std::uint64_t frame, int build_index);
  // A scene went live; the next frame_ended() is its first.
  void scene_changed() { new_scene_ = true; }
  void frame_ended(std::uint64_t frame, Clock::time_point began, const std::string& scene);
  void rasterized(std::uint64_t frame, const std::string& file, int width, int height);
  // False with the reason when something could not be written.
  bool finish(std::string& error);

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  bool new_scene_ = true;  // the scene loaded before the first frame
};

}  // namespace engine
