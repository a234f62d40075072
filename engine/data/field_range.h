#pragma once
// The values a number field may take in content files, both ends included: ints, floats, each part
// of a Vec2, each element of a list of these. The loader refuses values outside with refusal().
//
// The bounds of layout keep far from anything real (the reference picture is 1920 x 1080 units and
// the content's largest scale factor is about 100) and far below where drawing in pixels would stop
// meaning anything.
#include <string>

namespace engine {

struct FieldRange {
  // A position, size or distance, in units, either way.
  static constexpr double kMaxUnits = 1e6;
  // A scale factor, either way.
  static constexpr double kMaxScale = 1e4;

  double min = 0;
  double max = 0;

  static constexpr FieldRange units() { return {-kMaxUnits, kMaxUnits}; }
  static constexpr FieldRange scale() { return {-kMaxScale, kMaxScale}; }

  bool contains(double v) const { return v >= min && v <= max; }
  // "must be within 1..1080, got 0"
  std::string refusal(double v) const;
};

}  // namespace engine
