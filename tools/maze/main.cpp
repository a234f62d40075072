// vetrik_maze_gen <maze.txt> <panel.yaml> <picture.svg> <places.yaml>: draws the maze's picture and its
// junction points from its text, so the two always agree, and refuses a text a child could not play
// on the panel's board (naming its line), writing nothing then, so that the build stops there.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/maze/maze_board.h"
#include "tools/maze/maze_grid.h"
#include "tools/maze/maze_picture.h"
#include "tools/maze/maze_prefab.h"

namespace {

bool read(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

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
  if (argc != 5) {
    std::cerr << "usage: vetrik_maze_gen <maze.txt> <panel.yaml> <picture.svg> <places.yaml>\n";
    return 2;
  }
  std::string text;
  std::string panel;
  for (const char* path : {argv[1], argv[2]})
    if (!read(path, path == argv[1] ? text : panel)) {
      std::cerr << path << ": cannot read\n";
      return 1;
    }
  maze::Board board;
  std::string error;
  if (!maze::read_board(panel, board, error)) {
    std::cerr << argv[2] << ": " << error << "\n";
    return 1;
  }
  maze::Grid grid;
  if (!maze::parse_grid(text, grid, error) || !maze::check_playable(grid, board, error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  const std::string source = "content/mazes/" + std::filesystem::path(argv[1]).filename().string();
  if (!write(argv[3], maze::picture_svg(grid)) || !write(argv[4], maze::places_prefab(grid, source))) {
    std::cerr << "cannot write the maze's picture or points\n";
    return 1;
  }
  return 0;
}
