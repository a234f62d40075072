#pragma once
// Row kernels of the software compositor, on 32-bit pixels 0xAARRGGBB. Sources carry straight
// (not premultiplied) alpha; the target is opaque, and every pixel written keeps alpha 0xFF.
// Blending is "source over": out = (src * a + dst * (255 - a)) / 255, rounded to nearest, per
// channel; a modulation colour multiplies the source's channels (alpha too) first, the same way.
// The SSE2 paths and the plain ones give identical results, to the bit.
#include <cstdint>

namespace engine::pixels {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kNoModulation = 0xFFFFFFFFu;

// v / 255 rounded to nearest, exact for 0 <= v <= 255 * 255.
constexpr std::uint32_t div255(std::uint32_t v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

constexpr std::uint32_t channel(std::uint32_t c, int shift) { return c >> shift & 0xFF; }

// One source pixel through a modulation colour (kNoModulation leaves it as it is).
constexpr std::uint32_t modulate(std::uint32_t src, std::uint32_t mod) {
  if (mod == kNoModulation) return src;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) out |= div255(channel(src, shift) * channel(mod, shift)) << shift;
  return out;
}

// One pixel of straight-alpha colour over an opaque one.
constexpr std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst | kOpaque;
  std::uint32_t out = kOpaque;
  for (int shift = 0; shift < 24; shift += 8)
    out |= div255(channel(src, shift) * a + channel(dst, shift) * (255 - a)) << shift;
  return out;
}

// dst[0..n) = colour (its alpha ignored: the fill is opaque).
void fill(std::uint32_t* dst, int n, std::uint32_t color);
// dst[0..n) = colour (straight alpha) over dst.
void fill_over(std::uint32_t* dst, int n, std::uint32_t color);
// dst[0..n) = modulate(src[0..n), mod) over dst.
void copy_over(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t mod);

}  // namespace engine::pixels
