/*
 * Turns maze text into a grid of points and then judges whether that grid can be played.
 * parse_grid has to succeed first, because check_playable relies on its single start, its source
 * lines and corridors that end at points. Both stop at the first fault and report it by its
 * position in the original text, comments included. Points are identified by their address inside
 * the grid's vector, so that vector must stay unchanged while such pointers are in use.
 */
#include "tools/maze/maze_grid.h"

#include <algorithm>
#include <deque>
#include <sstream>

namespace maze {

// A plain scan in reading order; the pointer leads into points and dies when the vector is changed
// or the grid goes.
const Point* Grid::at(int row, int col) const {
  for (const Point& p : points)
    if (p.row == row && p.col == col) return &p;
  return nullptr;
}

// The point must be an element of grid.points, not a copy: exits are counted up to the one with
// the same address, so a copy of the first of two exits would be named Exit2.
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

std::string where(int line, int column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
std::string place(int line, int column) { return where(line, column) + ": "; }
std::string place(const Point& p) { return place(p.line, p.column); }

// A stream prints 740 where std::to_string would print 740.000000.
std::string units(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

bool parse_grid(const std::string& text, Grid& grid, std::string& error) {
  std::vector<std::string> lines;
  std::vector<int> numbers;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // getline cuts at the newline only, so a Windows line end would leave a carriage return to be
    // refused as a stray character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped after number has gone up, so later lines keep their true numbers. Comments take no
    // part in the even and odd lines of the lattice.
    if (!line.empty() && line.front() == '#') continue;
    // Rock after a line's last point is no part of the maze: an editor's invisible trailing spaces
    // would otherwise widen the picture.
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    numbers.push_back(number);
  }
  // Only blank lines at the end go. One inside the maze stays, because dropping it would shift the
  // lines below between point lines and corridor lines.
  while (!lines.empty() && lines.back().empty()) {
    lines.pop_back();
    numbers.pop_back();
  }
  std::size_t width = 0;
  for (const std::string& l : lines) width = std::max(width, l.size());
  for (std::string& l : lines) l.resize(width, ' ');
  // Outside the text everything reads as rock, so the neighbour checks below need no edge cases.
  const auto ch = [&](int y, int x) -> char {
    if (y < 0 || x < 0 || y >= static_cast<int>(lines.size()) || x >= static_cast<int>(width)) return ' ';
    return lines[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  };
  // The fallback to number, the last line read, serves a text with no maze lines, where numbers is
  // empty.
  const auto fail = [&](int y, int x, const std::string& what) {
    const int line = y < static_cast<int>(numbers.size()) ? numbers[static_cast<std::size_t>(y)] : number;
    error = place(line, x + 1) + what;
    return false;
  };
  // Filled as the text is scanned, so after a refusal the grid holds only part of the maze.
  grid = {};
  grid.rows = (static_cast<int>(lines.size()) + 1) / 2;
  grid.cols = (static_cast<int>(width) + 1) / 2;
  grid.source_lines = numbers;
  int starts = 0;
  for (int y = 0; y < static_cast<int>(lines.size()); ++y)
    for (int x = 0; x < static_cast<int>(width); ++x) {
      const char c = ch(y, x);
      const bool lattice = y % 2 == 0 && x % 2 == 0;
      if (c == ' ') continue;
      if (lattice) {
        if (!is_point(c)) return fail(y, x, std::string("'") + c + "' where a point (o, S, E) or rock belongs");
        Point p{y / 2, x / 2, c, numbers[static_cast<std::size_t>(y)], x + 1, {}};
        // These flags look only at the corridor character. Its far end is checked when the scan
        // meets that character itself, so in an accepted grid each set flag leads to a point.
        p.way[0] = ch(y, x - 1) == '-';
        p.way[1] = ch(y - 1, x) == '|';
        p.way[2] = ch(y, x + 1) == '-';
        p.way[3] = ch(y + 1, x) == '|';
        starts += c == 'S';
        grid.points.push_back(p);
      } else if (c == '-') {
        // Odd lines are refused here; on an even line the column is already odd, since lattice
        // places were handled above.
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

bool check_playable(const Grid& g, const Board& board, std::string& error) {
  const Layout l;
  // The first line, or the first column, that lies beyond the board is where the text must give.
  if (l.width(g) > board.width) {
    // The loop tests the width of one more column each time. On a board 800 wide, 5 columns take
    // 740 and 6 would take 890, so it ends with cols = 5, and column index 5 is the first beyond.
    int cols = 1;
    while (Layout::kStepX * cols + 2 * Layout::kMargin <= board.width) ++cols;
    const Point* beyond = nullptr;
    // Strictly less keeps the first point found on the topmost line, which is the leftmost one
    // beyond the edge.
    for (const Point& p : g.points)
      if (p.col >= cols && (!beyond || p.line < beyond->line)) beyond = &p;
    error = (beyond ? place(*beyond) : std::string()) + "the maze is " + std::to_string(g.cols) + " points wide, " +
            units(l.width(g)) + " units with its margins, and the board is " + units(board.width) +
            " wide: its right side would lie off the board, out of the child's reach (it holds " +
            std::to_string(cols) + " points side by side)";
    return false;
  }
  if (l.height(g) > board.height) {
    int rows = 1;
    while (Layout::kStepY * rows + 2 * Layout::kMargin <= board.height) ++rows;
    // Row index rows is the first that does not fit, and it stands at text line index 2 * rows.
    // With a height of 500, 3 rows take 400 and a fourth 530, so index 6 is named; min keeps the
    // index inside the list.
    const int line =
        g.source_lines[static_cast<std::size_t>(std::min(2 * rows, static_cast<int>(g.source_lines.size()) - 1))];
    error = place(line, 1) + "the maze is " + std::to_string(g.rows) + " lines of points tall, " + units(l.height(g)) +
            " units with its margins, and the board is " + units(board.height) +
            " high: its bottom would lie off the board, out of the child's reach (it holds " + std::to_string(rows) +
            " lines of points)";
    return false;
  }
  const Point* start = nullptr;
  const Point* exit = nullptr;
  for (const Point& p : g.points) {
    if (p.kind == 'S') start = &p;
    if (p.kind != 'E') continue;
    if (exit) {
      error = place(p) + "a second exit E (the first is at " + where(exit->line, exit->column) +
              "): the game wins at one exit only, so the gas drawn here would win nothing";
      return false;
    }
    exit = &p;
  }
  if (!start) return false;  // parse_grid refuses a maze without its start
  if (!exit) {
    error = place(*start) + "the maze has no exit E: the drill could never reach the gas";
    return false;
  }
  // Every point is reached from the start along the corridors (a walk of each point once).
  constexpr int kDRow[4] = {0, -1, 0, 1};
  constexpr int kDCol[4] = {-1, 0, 1, 0};
  // reached holds each point once, which ends the walk even when corridors form a loop.
  std::vector<const Point*> reached{start};
  std::deque<const Point*> queue{start};
  while (!queue.empty()) {
    const Point* p = queue.front();
    queue.pop_front();
    for (int d = 0; d < 4; ++d) {
      // The offsets follow the order of way: left, up, right, down. at returns a pointer into
      // g.points, so comparing addresses compares points.
      const Point* q = p->way[d] ? g.at(p->row + kDRow[d], p->col + kDCol[d]) : nullptr;
      if (q && std::find(reached.begin(), reached.end(), q) == reached.end()) {
        reached.push_back(q);
        queue.push_back(q);
      }
    }
  }
  const auto is_reached = [&](const Point& p) {
    return std::find(reached.begin(), reached.end(), &p) != reached.end();
  };
  // Tested ahead of the other points so that a cut-off exit gets its own message, whatever comes
  // before it in reading order.
  if (!is_reached(*exit)) {
    error = place(*exit) + "no corridor leads from the start S to the exit E: the drill could never reach the gas";
    return false;
  }
  for (const Point& p : g.points) {
    if (is_reached(p)) continue;
    const bool joined = p.way[0] || p.way[1] || p.way[2] || p.way[3];
    error =
        place(p) + (joined ? "the corridors of this point do not lead to the start S: the drill could never come here"
                           : "no corridor joins this point: the drill could never come here");
    return false;
  }
  return true;
}

}  // namespace maze
