#include "games/lines/letter_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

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

std::vector<std::vector<std::size_t>> word_places(const std::vector<std::vector<std::size_t>>& lines,
                                                  const std::u32string& letters, const std::u32string& word,
                                                  GridSteps& steps) {
  std::vector<std::vector<std::size_t>> places;
  if (word.empty()) return places;
  // A one-letter word is one cell, found by a press and a release on it.
  if (word.size() == 1) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      if (!steps.take()) return {};
      if (letters[i] == word[0]) places.push_back({i});
    }
    return places;
  }
  const bool both_ways_alike = std::equal(word.begin(), word.end(), word.rbegin());
  const std::size_t n = word.size();
  for (const auto& line : lines) {
    for (std::size_t start = 0; start + n <= line.size(); ++start)
      for (const bool backward : {false, true}) {
        if (backward && both_ways_alike) continue;
        bool reads = true;
        for (std::size_t k = 0; k < n && reads; ++k) {
          if (!steps.take()) return {};
          const std::size_t cell = line[backward ? start + n - 1 - k : start + k];
          reads = cell < letters.size() && letters[cell] == word[k];
        }
        if (!reads) continue;
        std::vector<std::size_t> place(line.begin() + static_cast<std::ptrdiff_t>(start),
                                       line.begin() + static_cast<std::ptrdiff_t>(start + n));
        if (backward) std::reverse(place.begin(), place.end());
        places.push_back(std::move(place));
      }
  }
  return places;
}

std::vector<std::vector<std::size_t>> word_places(const std::vector<LetterCell>& cells, const std::u32string& letters,
                                                  const std::u32string& word) {
  if (letters.size() < cells.size()) return {};
  GridSteps unbounded(std::numeric_limits<std::size_t>::max());
  return word_places(grid_lines(cells), letters.substr(0, cells.size()), word, unbounded);
}

Apart words_fit_apart(const std::vector<std::vector<std::vector<std::size_t>>>& places, std::size_t cells,
                      GridSteps& steps) {
  using Places = std::vector<std::vector<std::size_t>>;
  std::size_t letters = 0;
  for (const Places& word : places) {
    if (word.empty()) return Apart::no;
    letters += word.front().size();
  }
  if (letters > cells) return Apart::no;

  // Words with the same places (the same word twice) are one word to place so many times, each time
  // in a later place than the time before: any placing apart, its places put in order, is one of
  // those, and no placing is tried again with the words swapped.
  struct Word {
    const Places* places;
    std::size_t left;      // times still to place
    std::size_t from = 0;  // the first place it may take
  };
  std::vector<Word> words;
  {
    std::map<const Places*, std::size_t, bool (*)(const Places*, const Places*)> seen(
        [](const Places* a, const Places* b) { return *a < *b; });
    for (const Places& p : places) {
      if (!steps.take(p.size())) return Apart::undecided;
      const auto [at, added] = seen.emplace(&p, words.size());
      if (added)
        words.push_back({&p, 1});
      else
        ++words[at->second].left;
    }
  }

  std::vector<char> taken(cells, 0);
  std::size_t free_cells = cells;
  // A word being placed: the places it had free when chosen, the next of them to try, and where
  // it might start before.
  struct Trial {
    std::size_t word;
    std::vector<std::size_t> free;
    std::size_t next = 0;
    std::size_t from = 0;
  };
  std::vector<Trial> trials;
  const auto is_free = [&](const std::vector<std::size_t>& place) {
    for (std::size_t c : place) {
      if (!steps.take()) return false;
      if (c >= cells || taken[c]) return false;
    }
    return true;
  };
  const auto lay = [&](const std::vector<std::size_t>& place, char on) {
    for (std::size_t c : place) taken[c] = on;
    free_cells = on ? free_cells - place.size() : free_cells + place.size();
    letters = on ? letters - place.size() : letters + place.size();
  };
  // The word to place next: the one with the fewest places still free for the times it is left,
  // so that a word without enough ends the branch at once. False when every word lies in its place.
  const auto choose = [&] {
    Trial best{words.size(), {}};
    bool any = false;
    const auto better = [&](const Trial& t) {
      return !any || t.free.size() + words[best.word].left < best.free.size() + words[t.word].left;
    };
    for (std::size_t w = 0; w < words.size(); ++w) {
      const Word& word = words[w];
      if (word.left == 0) continue;
      Trial t{w, {}};
      // Fewer free cells than letters to place: no word need be looked at.
      if (letters <= free_cells)
        for (std::size_t p = word.from; p < word.places->size() && better(t); ++p)
          if (is_free((*word.places)[p])) t.free.push_back(p);
      if (better(t)) best = std::move(t);
      any = true;
      if (best.free.size() < words[best.word].left) {
        best.free.clear();
        break;
      }
    }
    if (any) trials.push_back(std::move(best));
    return any;
  };

  if (!choose()) return Apart::yes;
  while (!trials.empty()) {
    if (steps.spent()) return Apart::undecided;
    Trial& t = trials.back();
    Word& word = words[t.word];
    // Coming back to a word: the place it was tried in is free again.
    if (t.next > 0) {
      lay((*word.places)[t.free[t.next - 1]], 0);
      ++word.left;
      word.from = t.from;
    }
    if (t.next == t.free.size()) {
      trials.pop_back();
      continue;
    }
    const std::size_t p = t.free[t.next++];
    lay((*word.places)[p], 1);
    --word.left;
    t.from = word.from;
    word.from = p + 1;
    if (!choose()) return Apart::yes;
  }
  return steps.spent() ? Apart::undecided : Apart::no;
}

}  // namespace vetrik
