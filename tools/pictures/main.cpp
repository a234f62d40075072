// vetrik_picture_variants SOURCE.svg LEFT.svg RIGHT.svg: writes the two pictures of one drawing, once
// it is proven to make a fair differences game; otherwise says each wrong line ("file:line: ...")
// and writes nothing, removing pictures of an earlier run, so the build stops there.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/pictures/difference_proof.h"
#include "tools/pictures/picture_variants.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: vetrik_picture_variants SOURCE.svg LEFT.svg RIGHT.svg\n";
    return 2;
  }
  const std::filesystem::path outputs[] = {argv[2], argv[3]};
  std::error_code ec;
  for (const auto& out : outputs) std::filesystem::remove(out, ec);
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot read the file\n";
    return 1;
  }
  std::ostringstream source;
  source << in.rdbuf();
  std::vector<vetrik::tools::Problem> problems;
  const vetrik::tools::Drawing drawing =
      vetrik::tools::read_drawing(source.str(), std::filesystem::path(argv[1]).filename().string(), problems);
  if (problems.empty()) vetrik::tools::prove_differences(drawing, vetrik::tools::rasterize_svg, problems);
  if (!problems.empty()) {
    for (const auto& p : problems) std::cerr << argv[1] << ":" << p.line << ": " << p.message << '\n';
    return 1;
  }
  const char* variants[] = {"left", "right"};
  for (int k = 0; k < 2; ++k) {
    std::ofstream out(outputs[k], std::ios::binary | std::ios::trunc);
    out << vetrik::tools::picture_variant(drawing, variants[k]);
    if (!out.flush()) {
      std::cerr << outputs[k].string() << ": cannot write the file\n";
      for (const auto& o : outputs) std::filesystem::remove(o, ec);
      return 1;
    }
  }
  return 0;
}
