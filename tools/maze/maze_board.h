#pragma once
// The board the maze is shown on: the maze panel's rect, read from its prefab, so that the tool
// refuses a maze too large for the panel that shows it.
#include <string>

#include "tools/maze/maze_grid.h"

namespace maze {

// Reads the size of the prefab's root object's rect (`object: {rect: {size: [W, H]}}`); false with
// the reason in `error` (and its line when the YAML itself is at fault).
bool read_board(const std::string& prefab_text, Board& board, std::string& error);

}  // namespace maze
