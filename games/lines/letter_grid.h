#pragma once
// The geometry of a word-search grid, as the letter cells see it: which cell is next to which, and
// the rows and columns a drag can follow. The game and its content check read the grid the same way.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vetrik {

// A letter cell where it stands in the world, with its size there.
struct LetterCell {
  engine::Vec2 position;
  engine::Vec2 size;
};

// Cell n is next to cell l: in the same row (equal y) and nearer than twice n's width, or in the same
// column (equal x) and nearer than twice n's height. Diagonal cells never are.
bool neighbours(const LetterCell& n, const LetterCell& l);

// Every row, left to right, and every column, top to bottom, as cell indices; a row or column split
// by a gap between cells that are not neighbours is two lines. Lines of one cell are left out.
std::vector<std::vector<std::size_t>> grid_lines(const std::vector<LetterCell>& cells);

// The length of the longest row or column: the longest word the grid can hold.
std::size_t longest_line(const std::vector<LetterCell>& cells);

// The work a proof over a grid may do: each letter it compares and each cell it tests against the
// cells taken is a step. A proof that would take a step past the budget stops there, undecided.
class GridSteps {
 public:
  explicit GridSteps(std::size_t budget) : _left(budget) {}
  // Takes n steps; false, and spent for good, when fewer are left.
  bool take(std::size_t n = 1) {
    if (_spent || n > _left) {
      _spent = true;
      return false;
    }
    _left -= n;
    return true;
  }
  bool spent() const { return _spent; }
  std::size_t left() const { return _left; }

 private:
  std::size_t _left;
  bool _spent = false;
};

// The cells of every place where the word reads along one of the lines (grid_lines) in either
// direction (a drag reads the letters in its own order); a word that reads the same both ways is
// one place. letters holds one character per cell. With a budget, an empty answer may also mean
// that the budget ran out (steps.spent()).
std::vector<std::vector<std::size_t>> word_places(const std::vector<std::vector<std::size_t>>& lines,
                                                  const std::u32string& letters, const std::u32string& word,
                                                  GridSteps& steps);
// The same over the grid's own lines, without a budget (the games and the tests read a small grid).
std::vector<std::vector<std::size_t>> word_places(const std::vector<LetterCell>& cells, const std::u32string& letters,
                                                  const std::u32string& word);

enum class Apart { yes, no, undecided };

// Whether every word has a place of its own, no two sharing a cell: found letters cannot be chosen
// again, so words that could only cross could never all be found. places[w] are word w's places,
// over a grid of `cells` cells. More letters in all than cells, or a word with no place, is a plain
// no; otherwise the words are placed depth first, the one with the fewest places still free first,
// until all lie apart (yes), every placing fails (no), or the steps run out (undecided).
Apart words_fit_apart(const std::vector<std::vector<std::vector<std::size_t>>>& places, std::size_t cells,
                      GridSteps& steps);

}  // namespace vetrik
