/*
 * Turns the maze's text into points that each know their open ways. The parser pads the lines to a
 * rectangle, then visits every character in reading order: lattice characters become points, and
 * the characters between them are checked as corridors but kept only as flags in the points at
 * their ends. The order in which points are added matters later, because exits are numbered by it.
 */
#include "tools/maze/maze_grid.h"

#include <sstream>

namespace maze {

const Point* Grid::at(int row, int col) const {
  for (const Point& p : points)
    if (p.row == row && p.col == col) return &p;
  return nullptr;
}

// The exit number comes from comparing addresses, so `p` must be an element of `grid.points`; a
// copy of an exit would get the number of the last exit. The count includes the exit itself, so
// the second 'E' is "Exit2".
std::string point_name(const Grid& grid, const Point& p) {
  if (p.kind == 'S') return "Start";
  if (p.kind == 'E') {
    int n = 0;
    for (const Point& q : grid.points) {
      n += q.kind == 'E';
      if (&q == &p) break;
    }
    return "Exit" + std::to_string(n);
  }
  return "P" + std::to_string(p.row) + "_" + std::to_string(p.col);
}

namespace {

bool is_point(char c) { return c == 'o' || c == 'S' || c == 'E'; }

}  // namespace

bool parse_grid(const std::string& text, Grid& grid, std::string& error) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A '#' line is dropped before rows are counted, so it may stand anywhere without shifting
    // points onto odd lines.
    if (!line.empty() && line.front() == '#') continue;
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::size_t width = 0;
  for (const std::string& l : lines) width = std::max(width, l.size());
  for (std::string& l : lines) l.resize(width, ' ');
  // Everything outside the text reads as rock, so the neighbour checks below need no special case
  // at the edges.
  const auto ch = [&](int y, int x) -> char {
    if (y < 0 || x < 0 || y >= static_cast<int>(lines.size()) || x >= static_cast<int>(width)) return ' ';
    return lines[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  };
  const auto fail = [&](int y, int x, const std::string& what) {
    error = "line " + std::to_string(y + 1) + ", column " + std::to_string(x + 1) + ": " + what;
    return false;
  };
  grid = {};
  // Points and corridors alternate, so 5 lines hold 3 rows of points, and empty text gives 0.
  grid.rows = (static_cast<int>(lines.size()) + 1) / 2;
  grid.cols = (static_cast<int>(width) + 1) / 2;
  int starts = 0;
  for (int y = 0; y < static_cast<int>(lines.size()); ++y)
    for (int x = 0; x < static_cast<int>(width); ++x) {
      const char c = ch(y, x);
      const bool lattice = y % 2 == 0 && x % 2 == 0;
      if (c == ' ') continue;
      if (lattice) {
        if (!is_point(c)) return fail(y, x, std::string("'") + c + "' where a point (o, S, E) or rock belongs");
        Point p{y / 2, x / 2, c, {}};
        // A way is set from the corridor character alone. The loop checks that character on its
        // own visit, so after a successful parse each way leads to an existing point.
        p.way[0] = ch(y, x - 1) == '-';
        p.way[1] = ch(y - 1, x) == '|';
        p.way[2] = ch(y, x + 1) == '-';
        p.way[3] = ch(y + 1, x) == '|';
        starts += c == 'S';
        grid.points.push_back(p);
      } else if (c == '-') {
        if (y % 2 != 0 || !is_point(ch(y, x - 1)) || !is_point(ch(y, x + 1)))
          return fail(y, x, "'-' must join two points on their line");
      } else if (c == '|') {
        if (x % 2 != 0 || !is_point(ch(y - 1, x)) || !is_point(ch(y + 1, x)))
          return fail(y, x, "'|' must join two points above each other");
      } else {
        return fail(y, x, std::string("'") + c + "' is not part of a maze");
      }
    }
  if (starts != 1) return fail(0, 0, "the maze needs exactly one start S, it has " + std::to_string(starts));
  return true;
}

}  // namespace maze
