/*
 * Fills and blends rows of pixels, four at a time where SSE2 is compiled in. The wide loops leave
 * the last zero to three pixels to the scalar functions of the header, which do the entire row on
 * other targets. Inside a register, bytes are widened to 16-bit lanes, multiplied and divided
 * there, then packed back. Loads and stores are unaligned, so a row may start at any pixel.
 */
#include "platform/sdl/pixel_spans.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixels {

#if defined(__SSE2__)
namespace {

// Four pixels at a time, two to a register as 16-bit channels.
struct Wide {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaque));
  const __m128i c128 = _mm_set1_epi16(128);
  const __m128i c255 = _mm_set1_epi16(255);

  // The same rounding as the scalar div255. The largest sum is 65025 + 128 + 254 = 65407, which
  // still fits an unsigned lane, and the shifts must be logical because lanes go above 32767. For
  // 200 * 128 = 25600: 25728, plus 100, shifted down gives 100.
  __m128i div255(__m128i v) const {
    v = _mm_add_epi16(v, c128);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  }
  // Each pixel's alpha in all four of its channels: low two pixels, high two pixels.
  void alphas(__m128i s, __m128i& lo, __m128i& hi) const {
    // An alpha of 0x80 becomes 0x00800080, and unpacking that with itself fills all four lanes of
    // its pixel.
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i twice = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    lo = _mm_unpacklo_epi32(twice, twice);
    hi = _mm_unpackhi_epi32(twice, twice);
  }
  __m128i modulate(__m128i s, __m128i mod16) const {
    const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), mod16));
    const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), mod16));
    return _mm_packus_epi16(lo, hi);
  }
  // The two weights add up to 255, so the sum of products stays within 255 * 255 and cannot
  // overflow a lane. The alpha lanes are blended along with the rest, then forced to 0xFF by the
  // final OR.
  __m128i over(__m128i s, __m128i d) const {
    __m128i a_lo, a_hi;
    alphas(s, a_lo, a_hi);
    const __m128i lo = div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), a_lo),
                                            _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(c255, a_lo))));
    const __m128i hi = div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), a_hi),
                                            _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(c255, a_hi))));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), alpha);
  }
};

template <bool kModulate>
int copy_over_wide(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t mod) {
  const Wide w;
  // One half is enough: all four pixels share the same modulation colour.
  const __m128i mod16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mod)), w.zero);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    if constexpr (kModulate) s = w.modulate(s, mod16);
    // Pictures are mostly clear around their shapes and solid inside them.
    const __m128i a = _mm_and_si128(s, w.alpha);
    // Tested after modulation, so a clear modulation colour skips the write too.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, w.zero)) == 0xFFFF) continue;
    __m128i* out = reinterpret_cast<__m128i*>(dst + i);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, w.alpha)) == 0xFFFF) {
      _mm_storeu_si128(out, s);
      continue;
    }
    _mm_storeu_si128(out, w.over(s, _mm_loadu_si128(out)));
  }
  return i;
}

}  // namespace
#endif

void fill(std::uint32_t* dst, int n, std::uint32_t color) {
  if (n > 0) std::fill_n(dst, n, color | kOpaque);
}

void fill_over(std::uint32_t* dst, int n, std::uint32_t color) {
  const std::uint32_t a = color >> 24;
  if (a == 255) return fill(dst, n, color);
  if (a == 0) return;
  int i = 0;
#if defined(__SSE2__)
  const Wide w;
  // The colour's share, premultiplied once: channel * a as 16-bit lanes, two pixels' worth.
  const __m128i c16 = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), w.zero),
                                      _mm_set1_epi16(static_cast<short>(a)));
  const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - a));
  for (; i + 4 <= n; i += 4) {
    __m128i* p = reinterpret_cast<__m128i*>(dst + i);
    const __m128i d = _mm_loadu_si128(p);
    const __m128i lo = w.div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, w.zero), keep), c16));
    const __m128i hi = w.div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, w.zero), keep), c16));
    _mm_storeu_si128(p, _mm_or_si128(_mm_packus_epi16(lo, hi), w.alpha));
  }
#endif
  for (; i < n; ++i) dst[i] = over(color, dst[i]);
}

void copy_over(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t mod) {
  int i = 0;
#if defined(__SSE2__)
  // The modulation test is made once per row; the returned index is where the scalar loop picks
  // up.
  i = mod == kNoModulation ? copy_over_wide<false>(dst, src, n, mod) : copy_over_wide<true>(dst, src, n, mod);
#endif
  for (; i < n; ++i) dst[i] = over(modulate(src[i], mod), dst[i]);
}

}  // namespace engine::pixels
