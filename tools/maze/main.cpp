// vetrik_maze_gen <maze.txt> <picture.svg> <places.yaml>: draws the maze's picture and its junction
// points from its text, so the two always agree.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/maze/maze_grid.h"
#include "tools/maze/maze_picture.h"
#include "tools/maze/maze_prefab.h"

namespace {

// Binary mode keeps '\n' as written on every platform. The result is the stream's state, so a file
// that did not open also gives false.
bool write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: vetrik_maze_gen <maze.txt> <picture.svg> <places.yaml>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  maze::Grid grid;
  std::string error;
  // Parsing comes before both writes, so a faulty maze leaves the earlier outputs untouched. An
  // empty file gives empty text, which is refused for having no start.
  if (!maze::parse_grid(text.str(), grid, error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  // Only the file name is taken from the argument, so /tmp/a.txt becomes content/mazes/a.txt and
  // the output does not depend on the caller's directory.
  const std::string source = "content/mazes/" + std::filesystem::path(argv[1]).filename().string();
  if (!write(argv[2], maze::picture_svg(grid)) || !write(argv[3], maze::places_prefab(grid, source))) {
    std::cerr << "cannot write the maze's picture or points\n";
    return 1;
  }
  return 0;
}
