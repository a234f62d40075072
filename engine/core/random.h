#pragma once
// The seedable random source. Same seed, same draws on every platform (no library distributions).
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : gen_(seed) {}
  void seed(std::uint32_t s) { gen_.seed(s); }

  // Uniform integer in [lo, hi); lo when the range is empty.
  int range(int lo, int hi);
  // Uniform float in [lo, hi).
  float range(float lo, float hi);
  // Uniform float in [0, 1).
  float value();

 private:
  std::mt19937 gen_;
};

}  // namespace engine
