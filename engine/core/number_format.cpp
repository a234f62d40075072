#include "engine/core/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

int round_half_even(double v) { return static_cast<int>(std::nearbyint(v)); }

std::string format_two_digits(double v) {
  const long long n = std::llround(v);
  std::string digits = std::to_string(std::llabs(n));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

std::string format_default(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  const float a = std::fabs(v);
  // Plain notation in the usual range, exponent notation for very small or very large magnitudes.
  const bool scientific = a != 0 && (a < 1e-4f || a >= 1e15f);
  const auto res = scientific ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific)
                              : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  if (scientific) {
    // "1e-05" -> "1E-05": upper-case E, sign always, at least two exponent digits.
    const auto e = s.find('e');
    std::string mantissa = s.substr(0, e);
    std::string exp = s.substr(e + 1);
    char sign = '+';
    if (!exp.empty() && (exp[0] == '-' || exp[0] == '+')) {
      sign = exp[0];
      exp.erase(0, 1);
    }
    if (exp.size() < 2) exp.insert(0, 2 - exp.size(), '0');
    s = mantissa + "E" + sign + exp;
  }
  return s;
}

}  // namespace engine
