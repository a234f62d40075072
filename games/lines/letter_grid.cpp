/*
 * Works out from cell positions alone which cells form straight lines, then where words can be
 * read on them. grid_lines collects rows first and columns second, and both longest_line and
 * word_places build on its result. words_fit_apart takes the places found for each word and
 * searches for a choice in which none share a cell. Cells travel as indices into the caller's
 * vector, so letters must be in the same order as cells.
 */
#include "games/lines/letter_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vetrik {

// Coordinates are compared exactly, so cells of one row need identical y values. The limit is
// strict and uses n's size alone: with a width of 100, a cell 199 away is next to n and one 200
// away is not.
bool neighbours(const LetterCell& n, const LetterCell& l) {
  if (n.position.y == l.position.y) return std::fabs(n.position.x - l.position.x) < 2 * n.size.x;
  if (n.position.x == l.position.x) return std::fabs(n.position.y - l.position.y) < 2 * n.size.y;
  return false;
}

namespace {

// The cells sharing one coordinate (y for rows, x for columns), ordered along the other, split where
// two cells in a row are not neighbours.
void add_lines(const std::vector<LetterCell>& cells, bool rows, std::vector<std::vector<std::size_t>>& out) {
  std::vector<std::size_t> order(cells.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto across = [&](std::size_t i) { return rows ? cells[i].position.y : cells[i].position.x; };
  // Left to right along a row, top to bottom (y falling) along a column.
  const auto along = [&](std::size_t i) { return rows ? cells[i].position.x : -cells[i].position.y; };
  // Sorting by the shared coordinate first puts each row or column in one run, so a single pass
  // can cut it into lines.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return across(a) != across(b) ? across(a) < across(b) : along(a) < along(b);
  });
  std::vector<std::size_t> line;
  const auto flush = [&] {
    // A lone cell would otherwise turn up twice, once as a row and once as a column.
    if (line.size() > 1) out.push_back(line);
    line.clear();
  };
  for (std::size_t i : order) {
    if (!line.empty() && !(across(line.back()) == across(i) && neighbours(cells[i], cells[line.back()]))) flush();
    line.push_back(i);
  }
  // The last line has no following cell to close it.
  flush();
}

}  // namespace

std::vector<std::vector<std::size_t>> grid_lines(const std::vector<LetterCell>& cells) {
  std::vector<std::vector<std::size_t>> out;
  add_lines(cells, true, out);
  add_lines(cells, false, out);
  return out;
}

std::size_t longest_line(const std::vector<LetterCell>& cells) {
  // grid_lines leaves out single cells, so a grid of isolated cells still has to count as 1.
  std::size_t longest = cells.empty() ? 0 : 1;
  for (const auto& line : grid_lines(cells)) longest = std::max(longest, line.size());
  return longest;
}

std::vector<std::vector<std::size_t>> word_places(const std::vector<LetterCell>& cells, const std::u32string& letters,
                                                  const std::u32string& word) {
  std::vector<std::vector<std::size_t>> places;
  // Fewer letters than cells would let reads index past the end of letters; extra letters are
  // simply not looked at.
  if (word.empty() || letters.size() < cells.size()) return places;
  const auto reads = [&](const std::vector<std::size_t>& cells_along) {
    for (std::size_t k = 0; k < word.size(); ++k)
      if (letters[cells_along[k]] != word[k]) return false;
    return true;
  };
  // A one-letter word is one cell, found by a press and a release on it.
  if (word.size() == 1) {
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (letters[i] == word[0]) places.push_back({i});
    return places;
  }
  for (const auto& line : grid_lines(cells)) {
    // A word of 3 on a line of 5 is tried at 0, 1 and 2. Adding to start, not subtracting from
    // line.size(), avoids unsigned wrap-around when the word is longer than the line.
    for (std::size_t start = 0; start + word.size() <= line.size(); ++start) {
      std::vector<std::size_t> forward(line.begin() + static_cast<std::ptrdiff_t>(start),
                                       line.begin() + static_cast<std::ptrdiff_t>(start + word.size()));
      if (reads(forward)) places.push_back(forward);
      // A palindrome is added in both directions, as the same cells in two orders.
      std::vector<std::size_t> backward(forward.rbegin(), forward.rend());
      if (reads(backward)) places.push_back(backward);
    }
  }
  return places;
}

bool words_fit_apart(const std::vector<std::vector<std::vector<std::size_t>>>& places) {
  std::vector<bool> taken;
  // Backtracking search: place(w) tries each place of word w whose cells are free and asks the
  // same of the words after it. A word without places makes the answer false; no words at all make
  // it true.
  const std::function<bool(std::size_t)> place = [&](std::size_t w) {
    if (w == places.size()) return true;
    for (const auto& cells : places[w]) {
      if (std::any_of(cells.begin(), cells.end(), [&](std::size_t c) { return c < taken.size() && taken[c]; }))
        continue;
      for (std::size_t c : cells) {
        // The number of cells is not passed in, so the table grows to the highest index met.
        if (c >= taken.size()) taken.resize(c + 1, false);
        taken[c] = true;
      }
      if (place(w + 1)) return true;
      // All these cells were free before this try, so clearing them restores the earlier state
      // exactly.
      for (std::size_t c : cells) taken[c] = false;
    }
    return false;
  };
  return place(0);
}

}  // namespace vetrik
