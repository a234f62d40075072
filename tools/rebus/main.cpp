// vetrik_rebus_letters BOLD.ttf REGULAR.ttf SOURCE.svg OUT.svg: the rebus drawing with its letters
// set as shapes.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "tools/rebus/rebus_letters.h"

// Reads the source whole, has compose_letters replace its text lines and writes the result. The
// output is opened only after that has succeeded, so a refused source leaves an earlier output as
// it was. Returns 2 for a wrong argument count and 1 for a failure reported while working.
int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: vetrik_rebus_letters BOLD.ttf REGULAR.ttf SOURCE.svg OUT.svg\n";
    return 2;
  }
  std::ifstream in(argv[3], std::ios::binary);
  if (!in) {
    std::cerr << argv[3] << ": cannot read the file\n";
    return 1;
  }
  std::ostringstream source;
  source << in.rdbuf();
  try {
    const vetrik::tools::LetterFaces faces(argv[1], argv[2]);
    std::string error;
    const std::string svg = vetrik::tools::compose_letters(source.str(), faces, error);
    // Tests error rather than svg, because an empty source gives an empty result without an error.
    if (!error.empty()) {
      std::cerr << argv[3] << ": " << error << '\n';
      return 1;
    }
    std::filesystem::create_directories(std::filesystem::path(argv[4]).parent_path());
    std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
    out << svg;
    if (!out.flush()) {
      std::cerr << argv[4] << ": cannot write the file\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
