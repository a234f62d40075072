#pragma once
// Number helpers the game's rules are written in terms of.
#include <string>

namespace engine {

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int round_half_even(double v);

// A whole number with at least two digits, rounded to the nearest (halves away from zero), the way a
// "00" pattern writes it: 7.4 -> "07", 59.6 -> "60", 123 -> "123", -3 -> "-03".
std::string format_two_digits(double v);

// The shortest text that reads back as the same float ("60", "59.999996", "0.5", "1E-05").
std::string format_default(float v);

}  // namespace engine
