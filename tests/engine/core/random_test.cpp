// The seeded random source: the same draws for the same seed, and orders drawn uniformly.
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Random, TheSameSeedDrawsTheSameOrder) {
  Random a(42), b(42);
  std::vector<int> x = {1, 2, 3, 4, 5, 6, 7}, y = x;
  a.shuffle(x);
  b.shuffle(y);
  EXPECT_EQ(x, y);
  std::vector<int> sorted = x;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// Every order of four items comes about equally often, whatever order the items start in (a
// shuffle that favours the first place lets a child who always presses 1 win).
TEST(Random, EveryOrderIsEquallyLikely) {
  for (const std::string start : {"abcd", "dcba"}) {
    SCOPED_TRACE(start);
    Random random(7);
    std::map<std::string, int> seen;
    constexpr int kDeals = 24000;
    for (int i = 0; i < kDeals; ++i) {
      std::vector<char> items(start.begin(), start.end());
      random.shuffle(items);
      ++seen[std::string(items.begin(), items.end())];
    }
    EXPECT_EQ(seen.size(), 24u);  // 4! orders
    // 1000 expected for each; 15 % is more than four standard deviations.
    for (const auto& [order, count] : seen) {
      EXPECT_GT(count, 850) << order;
      EXPECT_LT(count, 1150) << order;
    }
  }
}

TEST(Random, ShortListsStayAsTheyAre) {
  Random random(1);
  std::vector<int> none, one = {5};
  random.shuffle(none);
  random.shuffle(one);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{5});
}

}  // namespace
}  // namespace engine
