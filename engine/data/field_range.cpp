#include "engine/data/field_range.h"

#include <cmath>

#include "engine/core/number_format.h"

namespace engine {

namespace {

// Whole numbers as integers (an int field's value is one), anything else as the float it was read as.
std::string text_of(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return format_default(static_cast<float>(v));
}

}  // namespace

std::string FieldRange::refusal(double v) const {
  return "must be within " + text_of(min) + ".." + text_of(max) + ", got " + text_of(v);
}

}  // namespace engine
