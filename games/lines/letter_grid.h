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

// The cells of every place where the word reads along a row or a column, in either direction (a drag
// reads the letters in its own order). letters holds one character per cell.
std::vector<std::vector<std::size_t>> word_places(const std::vector<LetterCell>& cells, const std::u32string& letters,
                                                  const std::u32string& word);

// Whether every word has a place of its own, no two sharing a cell: found letters cannot be chosen
// again, so words that could only cross could never all be found.
bool words_fit_apart(const std::vector<std::vector<std::vector<std::size_t>>>& places);

}  // namespace vetrik
