#pragma once
// The placeholders of one grid cell, replaced in every string of the cell's template:
// {row} and {col} (from 0), {index} (row-major from 0) and {number} (index + 1). Other text in
// braces is left as it is.
#include <string>
#include <string_view>

namespace engine {

class Placeholders {
 public:
  Placeholders(int row, int col, int columns) : row_(row), col_(col), index_(row * columns + col) {}

  int row() const { return row_; }
  int col() const { return col_; }
  int index() const { return index_; }

  std::string apply(std::string_view text) const;

 private:
  int row_;
  int col_;
  int index_;
};

}  // namespace engine
