/*
 * Checks rounding of halves to the even neighbour, two-digit padding and default float text
 * against fixed pairs of input and output.
 */
#include "engine/core/number_format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NumberFormat, RoundHalfEven) {
  const struct { double in; int out; } cases[] = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {0.5, 0}, {1.5, 2}, {-0.4, 0}};
  for (const auto& c : cases) EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
}

// Padding counts digits without the sign, so -3 gives -03, and longer numbers are not cut.
TEST(NumberFormat, TwoDigits) {
  const struct { double in; const char* out; } cases[] = {
      {0, "00"}, {7.4, "07"}, {7.5, "08"}, {59.6, "60"}, {123, "123"}, {-3, "-03"}, {9.49, "09"}};
  for (const auto& c : cases) EXPECT_EQ(format_two_digits(c.in), c.out) << c.in;
}

TEST(NumberFormat, DefaultFloat) {
  EXPECT_EQ(format_default(60.0f), "60");
  EXPECT_EQ(format_default(0.5f), "0.5");
  // The quotient falls just short of 60, and the text must show that.
  EXPECT_EQ(format_default(1.0f / 0.016666668f), "59.999996");
  EXPECT_EQ(format_default(-12.25f), "-12.25");
  EXPECT_EQ(format_default(1e-5f), "1E-05");
  EXPECT_EQ(format_default(0.0f), "0");
  EXPECT_EQ(format_default(2e20f), "2E+20");
}

}  // namespace
}  // namespace engine
