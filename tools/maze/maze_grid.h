#pragma once
// A maze drawn as text, the one source of both its junction graph and its picture. Junction points
// sit on every second column of every second line: 'o' a point, 'S' the start, 'E' the exit, ' ' solid
// rock. Between two points a '-' (on their line) or a '|' (on the line between) is a corridor. Lines
// starting with '#' are comments; spaces at the end of a line are nothing.
#include <string>
#include <vector>

namespace maze {

struct Point {
  int row = 0;
  int col = 0;
  char kind = 'o';
  // Where it stands in the text, counted from 1 with the comments: what a refusal names.
  int line = 0;
  int column = 0;
  // The neighbours along corridors: left, up, right, down (false where rock).
  bool way[4] = {false, false, false, false};
};

struct Grid {
  int rows = 0;
  int cols = 0;
  std::vector<Point> points;
  // The number in the text (from 1, comments counted) of each of the maze's lines in turn.
  std::vector<int> source_lines;
  // The point at (row, col), or nullptr where the rock is solid.
  const Point* at(int row, int col) const;
};

// Where the points lie: a picture of (cols - 1) x (rows - 1) steps with a margin round it, whose SVG
// units are world units; world positions are relative to the picture's centre, y up.
struct Layout {
  static constexpr float kStepX = 150;
  static constexpr float kStepY = 130;
  static constexpr float kMargin = 70;
  float width(const Grid& g) const { return (g.cols - 1) * kStepX + 2 * kMargin; }
  float height(const Grid& g) const { return (g.rows - 1) * kStepY + 2 * kMargin; }
  float picture_x(int col) const { return kMargin + col * kStepX; }
  float picture_y(int row) const { return kMargin + row * kStepY; }
  float world_x(const Grid& g, int col) const { return picture_x(col) - width(g) / 2; }
  float world_y(const Grid& g, int row) const { return height(g) / 2 - picture_y(row); }
};

// The scene name of a point: "Start", "Exit1", "Exit2" ... in reading order, else "P<row>_<col>".
std::string point_name(const Grid& grid, const Point& p);

// Reads the text; on a fault (a corridor with no point at one end, a stray character, no start or
// more than one) returns false with the line and column in `error`.
bool parse_grid(const std::string& text, Grid& grid, std::string& error);

// The area the maze's picture is shown on, in world units: the maze panel's rect.
struct Board {
  float width = 0;
  float height = 0;
};

// Whether a child can play the maze: its picture fits on the board, it has exactly one exit (the
// game wins at one point only, so a second one would show gas that wins nothing), and every point,
// the exit with them, is joined by corridors to the start. False with the line and column in
// `error` otherwise.
bool check_playable(const Grid& grid, const Board& board, std::string& error);

}  // namespace maze
