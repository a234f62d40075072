/*
 * Turns raw 32-bit generator draws into bounded integers and floats with plain arithmetic, so the
 * seed alone fixes the sequence.
 */
#include "engine/core/random.h"

namespace engine {

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t r;
  do {
    r = gen_();
  } while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(r % span));
}

// A draw shifted to 24 bits fits a float exactly, so the top result is 16777215/16777216, still
// below 1.
float Random::value() { return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f); }

float Random::range(float lo, float hi) { return hi <= lo ? lo : lo + (hi - lo) * value(); }

}  // namespace engine
