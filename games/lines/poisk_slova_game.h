#pragma once
// One word-search puzzle, written in the scene: the grid's letters, one character for each letter
// cell in the order the cells are found (row by row, as the panel's grid makes them), and the words
// to find along its rows and columns.
#include <string>
#include <vector>

#include "engine/data/type_registry.h"

namespace vetrik {

class PoiskSlovaGame {
 public:
  const std::string& Bukvy() const { return _bukvy; }
  void Bukvy(std::string value) { _bukvy = std::move(value); }
  const std::vector<std::string>& Slova() const { return _slova; }
  void Slova(std::vector<std::string> value) { _slova = std::move(value); }
  // The mark of the puzzle draw: already drawn.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  static void reflect(engine::TypeBuilder<PoiskSlovaGame>& t);

 private:
  std::string _bukvy;
  std::vector<std::string> _slova;
  bool _estVybran = false;
};

}  // namespace vetrik
