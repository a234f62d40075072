#pragma once
// The maze's picture drawn from its grid: rock layers from the tundra down to the porous rock with
// the gas in its pores, and the corridors as light tunnels with the dark outline, one <line> per
// corridor between two points.
#include <string>

#include "tools/maze/maze_grid.h"

namespace maze {

std::string picture_svg(const Grid& grid);

}  // namespace maze
