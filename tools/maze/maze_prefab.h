#pragma once
// The maze's junction points as a prefab drawn from its grid: an object "Places" whose children are
// the points (tagged "PlaceLab", placed like the picture's points about its centre), each listing its
// ways to its neighbours; the exit, where the picture shows the gas, is marked _estGaz.
#include <string>

#include "tools/maze/maze_grid.h"

namespace maze {

std::string places_prefab(const Grid& grid, const std::string& source_name);

}  // namespace maze
