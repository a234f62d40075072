/*
 * Writes timing events as lines of text to a file that open() starts and finish() closes. Without
 * an open file the event methods do nothing, so callers need not check first. new_scene_ carries a
 * scene change over to the next frame_ended(), which then writes an extra line.
 */
#include "platform/sdl/frame_timings.h"

#include <cstdio>

namespace engine {

namespace {

// Three decimals keep microseconds: 16,667,000 ns becomes "16.667".
std::string ms(FrameTimings::Clock::duration d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", std::chrono::duration<double, std::milli>(d).count());
  return text;
}

}  // namespace

bool FrameTimings::open(const std::filesystem::path& file, std::string& error) {
  file_ = file;
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "--timings " + file.string() + ": the file cannot be written";
    return false;
  }
  out_ << "vetrik-timings 1\n";
  return true;
}

void FrameTimings::prepared(std::uint64_t frame, const std::string& scene) {
  if (!out_.is_open()) return;
  out_ << "prepare " << frame << ' ' << scene << '\n';
}

void FrameTimings::load_requested(std::uint64_t frame, int build_index) {
  if (!out_.is_open()) return;
  out_ << "load " << frame << ' ' << ms(Clock::now().time_since_epoch()) << ' ' << build_index << '\n';
}

void FrameTimings::frame_ended(std::uint64_t frame, Clock::time_point began, const std::string& scene) {
  if (!out_.is_open()) return;
  // Read once, so the "first" and "frame" lines carry the same end time and the duration ends at
  // that instant.
  const Clock::time_point now = Clock::now();
  const std::string end = ms(now.time_since_epoch());
  if (new_scene_) out_ << "first " << frame << ' ' << end << ' ' << scene << '\n';
  new_scene_ = false;
  out_ << "frame " << frame << ' ' << end << ' ' << ms(now - began) << ' ' << scene << '\n';
}

void FrameTimings::rasterized(std::uint64_t frame, const std::string& file, int width, int height) {
  if (!out_.is_open()) return;
  // The file name goes last, so spaces in it do not shift the numbers before it.
  out_ << "raster " << frame << ' ' << width << ' ' << height << ' ' << file << '\n';
}

bool FrameTimings::finish(std::string& error) {
  if (!out_.is_open()) return true;
  out_.close();
  // Stream errors stick, so this catches a write that failed earlier as well as a failed flush in
  // close().
  if (out_) return true;
  error = "--timings " + file_.string() + ": the file cannot be written";
  return false;
}

}  // namespace engine
