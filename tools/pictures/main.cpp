// vetrik_picture_variants SOURCE.svg LEFT.svg RIGHT.svg: writes the two variants of one drawing.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/pictures/picture_variants.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: vetrik_picture_variants SOURCE.svg LEFT.svg RIGHT.svg\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot read the file\n";
    return 1;
  }
  std::ostringstream source;
  source << in.rdbuf();
  const char* variants[] = {"left", "right"};
  for (int k = 0; k < 2; ++k) {
    // A fresh string for each variant, because picture_variant leaves it untouched on success and
    // the test below relies on that.
    std::string error;
    const std::string svg = vetrik::tools::picture_variant(source.str(), variants[k], error);
    if (!error.empty()) {
      std::cerr << argv[1] << ": " << error << '\n';
      // The left file may already be written here: an unclosed group marked "left" passes in the
      // left variant and fails only in the right one.
      return 1;
    }
    std::ofstream out(argv[2 + k], std::ios::binary | std::ios::trunc);
    out << svg;
    // Flushing pushes the buffered text out, so a write error shows before the exit code is
    // chosen.
    if (!out.flush()) {
      std::cerr << argv[2 + k] << ": cannot write the file\n";
      return 1;
    }
  }
  return 0;
}
