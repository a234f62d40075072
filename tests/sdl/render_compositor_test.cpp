// SoftCompositor, the software renderer's own drawing: exact blending, triangles that share an edge
// without drawing it twice, clipping, and the same pixels whatever the number of threads.
#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <random>

#include "platform/sdl/pixel_spans.h"
#include "platform/sdl/soft_compositor.h"

namespace engine::test {
namespace {

// An RGB888 surface, as the offscreen window has.
class Target {
 public:
  Target(int w, int h) : s_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)) {}
  ~Target() { SDL_FreeSurface(s_); }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  SDL_Surface* get() const { return s_; }
  std::uint32_t at(int x, int y) const {
    return static_cast<const std::uint32_t*>(s_->pixels)[y * s_->pitch / 4 + x] & 0xFFFFFF;
  }

 private:
  SDL_Surface* s_;
};

TEST(PixelSpans, BlendIsRoundedSourceOverInEveryKernel) {
  // 50% red over blue, and a tinted half-transparent source.
  EXPECT_EQ(pixels::over(0x80FF0000, 0xFF0000FF), 0xFF80007Fu);
  EXPECT_EQ(pixels::modulate(0x80FFFFFF, 0xFF804020), 0x80804020u);
  // The wide kernels agree with the one-pixel ones, on lengths that leave tails.
  std::mt19937 random(3);
  for (int n : {1, 3, 4, 7, 33}) {
    std::vector<std::uint32_t> src(n), dst(n), wide(n);
    for (int i = 0; i < n; ++i) {
      src[i] = static_cast<std::uint32_t>(random());
      dst[i] = static_cast<std::uint32_t>(random()) | pixels::kOpaque;
    }
    for (std::uint32_t mod : {pixels::kNoModulation, 0xC0806040u}) {
      wide = dst;
      pixels::copy_over(wide.data(), src.data(), n, mod);
      for (int i = 0; i < n; ++i) EXPECT_EQ(wide[i], pixels::over(pixels::modulate(src[i], mod), dst[i])) << n;
      wide = dst;
      pixels::fill_over(wide.data(), n, 0x7F123456);
      for (int i = 0; i < n; ++i) EXPECT_EQ(wide[i], pixels::over(0x7F123456, dst[i])) << n;
    }
  }
}

TEST(SoftCompositor, TrianglesSharingAnEdgeBlendEachPixelOnce) {
  Target t(64, 64);
  SoftCompositor c(2);
  c.begin(t.get());
  c.fill({0, 0, 64, 64}, {0, 0, 255, 255});
  const SDL_Color half_red{255, 0, 0, 128};
  // A quad cut along a steep diagonal, corners off the pixel grid.
  const SDL_Vertex v[4] = {{{3.3f, 2.7f}, half_red, {0, 0}}, {{60.1f, 5.2f}, half_red, {0, 0}},
                           {{57.6f, 61.4f}, half_red, {0, 0}}, {{6.2f, 58.9f}, half_red, {0, 0}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  c.triangles(nullptr, v, 4, indices, 6);
  c.finish();
  const std::uint32_t once = pixels::over(0x80FF0000, 0xFF0000FF) & 0xFFFFFF;
  for (int y = 8; y < 56; ++y)
    for (int x = 8; x < 56; ++x) ASSERT_EQ(t.at(x, y), once) << x << ", " << y;
  EXPECT_EQ(t.at(1, 1), 0x0000FFu);
}

TEST(SoftCompositor, CopyStaysInsideTheClipAndTheTarget) {
  Target t(32, 32);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(src, nullptr, 0xFFFF0000);
  SoftCompositor c(1);
  c.begin(t.get());
  c.fill({0, 0, 32, 32}, {0, 0, 0, 255});
  c.copy(src, {0, 0, 16, 16}, -8, -8, {255, 255, 255, 255});  // hangs over the top-left corner
  c.set_clip({20, 20, 4, 4});
  c.copy(src, {0, 0, 16, 16}, 16, 16, {255, 255, 255, 255});
  c.finish();
  EXPECT_EQ(t.at(0, 0), 0xFF0000u);
  EXPECT_EQ(t.at(7, 7), 0xFF0000u);
  EXPECT_EQ(t.at(8, 8), 0u);
  EXPECT_EQ(t.at(20, 20), 0xFF0000u);
  EXPECT_EQ(t.at(23, 23), 0xFF0000u);
  EXPECT_EQ(t.at(19, 20), 0u);
  EXPECT_EQ(t.at(24, 24), 0u);
  SDL_FreeSurface(src);
}

// Rects that reach past INT_MAX and triangles across the whole float range: what lies on the target
// is drawn and nothing wraps round (the sanitizer build checks every sum on the way).
TEST(SoftCompositor, ItemsFarBeyondTheTargetNeitherOverflowNorWrapRound) {
  Target t(64, 64);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(src, nullptr, 0xFFFFFFFF);
  const SDL_Color red{255, 0, 0, 255}, white{255, 255, 255, 255};
  SoftCompositor c(2);
  c.begin(t.get());
  c.fill({0, 0, 64, 64}, {0, 0, 255, 255});
  c.fill({32, 32, INT_MAX, INT_MAX}, red);  // from the centre on, to the far corner
  c.fill({INT_MAX - 8, 0, 64, 64}, white);
  c.copy(src, {2, 0, 2, 4}, INT_MAX, 0, white);
  c.copy(src, {0, 0, 4, 4}, 0, INT_MIN + 2, white);
  // A sliver along the top edge whose colour changes across it faster than a float can say.
  const SDL_Vertex sliver[3] = {{{-3e38f, 0}, red, {0, 0}}, {{3e38f, 0}, {0, 255, 0, 255}, {0, 0}},
                                {{3e38f, 1e-38f}, white, {0, 0}}};
  const int indices[3] = {0, 1, 2};
  c.triangles(nullptr, sliver, 3, indices, 3);
  // A picture turned across the float range, over the lower left quarter.
  c.set_clip({0, 32, 32, 32});
  const SDL_Vertex turned[3] = {{{-3e38f, -1e38f}, white, {0, 0}}, {{3e38f, -2e38f}, white, {1, 0}},
                                {{1e37f, 3e38f}, white, {1, 1}}};
  c.triangles(src, turned, 3, indices, 3);
  c.finish();
  EXPECT_EQ(t.at(0, 0), 0x0000FFu);
  EXPECT_EQ(t.at(63, 0), 0x0000FFu);
  EXPECT_EQ(t.at(31, 31), 0x0000FFu);
  EXPECT_EQ(t.at(32, 32), 0xFF0000u);
  EXPECT_EQ(t.at(63, 63), 0xFF0000u);
  EXPECT_EQ(t.at(0, 63), 0xFFFFFFu);
  EXPECT_EQ(t.at(31, 32), 0xFFFFFFu);
  SDL_FreeSurface(src);
}

// A few hundred random fills, copies and (textured, shaded) triangles under random clips.
void draw_random(SoftCompositor& c, SDL_Surface* target, SDL_Surface* texture, unsigned seed) {
  std::mt19937 r(seed);
  auto n = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
  auto u8 = [&] { return static_cast<Uint8>(n(0, 255)); };
  c.begin(target);
  c.fill({0, 0, target->w, target->h}, {10, 20, 30, 255});
  for (int i = 0; i < 300; ++i) {
    c.set_clip({n(-50, 300), n(-50, 200), n(0, 800), n(0, 600)});
    const SDL_Color color{u8(), u8(), u8(), u8()};
    switch (n(0, 2)) {
      case 0: c.fill({n(-100, 700), n(-100, 500), n(0, 300), n(0, 300)}, color); break;
      case 1: c.copy(texture, {n(-10, 40), n(-10, 40), n(0, 80), n(0, 80)}, n(-100, 700), n(-100, 500), color); break;
      default: {
        SDL_Vertex v[4];
        for (SDL_Vertex& p : v)
          p = {{static_cast<float>(n(-1000, 7000)) / 10, static_cast<float>(n(-1000, 5000)) / 10}, color,
               {static_cast<float>(n(-10, 110)) / 100, static_cast<float>(n(-10, 110)) / 100}};
        if (n(0, 1)) v[1].color = {255, 0, 0, 128};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        c.triangles(n(0, 1) ? texture : nullptr, v, 4, indices, 6);
      }
    }
  }
  c.finish();
}

TEST(SoftCompositor, BandsOnSeveralThreadsDrawTheSamePixelsAsOne) {
  Target many(640, 480), one(640, 480);
  SDL_Surface* texture = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 r(7);
  for (int i = 0; i < 64 * 48; ++i) static_cast<std::uint32_t*>(texture->pixels)[i] = static_cast<std::uint32_t>(r());
  SoftCompositor threaded(4), single(1);
  for (unsigned seed = 0; seed < 10; ++seed) {
    draw_random(threaded, many.get(), texture, seed);
    draw_random(single, one.get(), texture, seed);
    for (int y = 0; y < 480; ++y)
      ASSERT_EQ(std::memcmp(static_cast<const char*>(many.get()->pixels) + y * many.get()->pitch,
                            static_cast<const char*>(one.get()->pixels) + y * one.get()->pitch, 640 * 4),
                0)
          << "seed " << seed << ", row " << y;
  }
  SDL_FreeSurface(texture);
}

}  // namespace
}  // namespace engine::test
