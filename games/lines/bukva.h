#pragma once
// The letter a word-search cell shows, one character of the puzzle's grid. The game gives each cell
// its letter when it deals a puzzle; no scene file writes one.

namespace vetrik {

class Bukva {
 public:
  Bukva() = default;
  explicit Bukva(char16_t bukvaText) : _bukvaText(bukvaText) {}

  char16_t BukvaText() const { return _bukvaText; }
  void BukvaText(char16_t value) { _bukvaText = value; }

 private:
  char16_t _bukvaText = 0;
};

}  // namespace vetrik
