#pragma once
// The proof that a drawing makes a fair differences game, on the pictures as the game rasterizes
// them: under each mark the two pictures differ in enough pixels for a child to see, and nowhere
// outside the marks do they differ, nor does any element drawn in one picture only show outside its
// own mark. It rasterizes the drawing twice, and once more for each element drawn in one picture only
// (at most the reader's bound of them), at the drawing's size.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/pictures/picture_variants.h"

namespace vetrik::tools {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgba;
};

// SVG text to pixels at its own size; false with error when it cannot.
using Rasterize = std::function<bool(const std::string& svg, Pixels& out, std::string& error)>;

// Fewer differing pixels than this (a patch of 14 x 14) is too small for a child to see.
constexpr int kMinDifferingPixels = 200;

// Appends a problem for each mark, element or place that breaks the game.
void prove_differences(const Drawing& drawing, const Rasterize& rasterize, std::vector<Problem>& problems);

// The rasterizer the game draws with (SDL2_image).
bool rasterize_svg(const std::string& svg, Pixels& out, std::string& error);

}  // namespace vetrik::tools
