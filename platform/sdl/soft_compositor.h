#pragma once
// Draws a frame into a 32-bit SDL_Surface ourselves: what SdlRenderer uses on SDL's software
// renderer, whose own blitters blend one pixel at a time on one thread. A frame is recorded first
// (fills, one-to-one copies of pictures, triangles) and then drawn by horizontal bands on several
// threads, each band running through the whole record in order, so the result is the same as
// drawing the record item after item.
//
// - Sources are ARGB8888 surfaces with straight alpha; blending is "source over" (pixel_spans.h).
// - Triangles follow SDL_RenderGeometry: a pixel is drawn when its centre lies inside (two
//   triangles sharing an edge never both draw a pixel on it), texture coordinates and colours are
//   interpolated across it, the texture is sampled at the nearest texel and multiplied by the colour.
// - Everything is kept inside the clip in force when it was recorded and inside the target. Rects
//   and positions may lie anywhere an int reaches, and triangles' corners anywhere a float does:
//   nothing overflows on the way.
// - An opaque fill over the whole target hides everything recorded before it, which is dropped.
// Sources must stay alive, unchanged, until finish() returns.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/band_workers.h"

namespace engine {

class SoftCompositor {
 public:
  explicit SoftCompositor(int threads = BandWorkers::default_threads());

  // Whether a surface can be drawn into: 32 bits a pixel, red, green and blue in 0x00RRGGBB.
  static bool can_draw_into(const SDL_Surface* target);

  // Starts recording a frame for the target (which can_draw_into), clipped to the whole of it.
  void begin(SDL_Surface* target);
  void set_clip(const SDL_Rect& clip);
  void fill(const SDL_Rect& rect, SDL_Color color);
  // The source's rectangle at (x, y), pixel for pixel, multiplied by the colour.
  void copy(const SDL_Surface* source, const SDL_Rect& from, int x, int y, SDL_Color color);
  // Triangles as SDL_RenderGeometry takes them: `count` indices (a multiple of three) into `v`;
  // texture coordinates are used only with a texture.
  void triangles(const SDL_Surface* texture, const SDL_Vertex* v, int n, const int* indices, int count);
  // Draws what was recorded into the target and forgets it.
  void finish();

 private:
  // Inside where a * x + b * y + c >= 0, at pixel centres (see row_span for ties).
  struct Edge {
    double a = 0, b = 0, c = 0;
  };
  // A value across a triangle: dx * x + dy * y + at0, at pixel centres.
  struct Plane {
    float dx = 0, dy = 0, at0 = 0;
    float at(float x, float y) const { return dx * x + dy * y + at0; }
  };
  struct Triangle {
    Edge edges[3];
    SDL_Rect area{};  // pixels it may cover, within its clip and the target
    const SDL_Surface* texture = nullptr;
    Plane u, v;        // texel coordinates
    int u_lo = 0, u_hi = 0, v_lo = 0, v_hi = 0;  // texels it may sample
    bool flat = true;  // one colour all over
    std::uint32_t color = 0;  // 0xAARRGGBB when flat
    Plane channels[4];        // a, r, g, b (0..255) when not flat
  };
  enum class Kind : std::uint8_t { Fill, Copy, Triangles };
  struct Command {
    Kind kind = Kind::Fill;
    SDL_Rect area{};  // pixels it touches, within its clip and the target
    std::uint32_t color = 0;
    const SDL_Surface* source = nullptr;
    int source_x = 0, source_y = 0;  // the source pixel for area's top-left
    int first = 0, count = 0;        // triangles_[first..first + count)
  };

  static bool intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out);
  // Pixels [x0, x1) of row y inside the triangle (within its area).
  static void row_span(const Triangle& t, int y, int& x0, int& x1);
  bool prepare(const SDL_Surface* texture, const SDL_Vertex& p0, const SDL_Vertex& p1, const SDL_Vertex& p2,
               Triangle& t) const;
  void draw_band(int y0, int y1) const;
  void draw_triangle(const Triangle& t, int y0, int y1) const;
  std::uint32_t* row(int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target_->pitch);
  }

  BandWorkers workers_;
  SDL_Surface* target_ = nullptr;
  SDL_Rect bounds_{};  // the whole target
  SDL_Rect clip_{};
  std::vector<Command> commands_;
  std::vector<Triangle> triangles_;
};

}  // namespace engine
