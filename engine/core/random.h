#pragma once
// The seedable random source. Same seed, same draws on every platform (no library distributions).
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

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
  // Puts the items in a uniformly random order (Fisher-Yates: each of the n! orders equally likely),
  // with one draw for each item but the first.
  template <class T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(range(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::mt19937 gen_;
};

}  // namespace engine
