#include "tools/maze/maze_prefab.h"

#include <sstream>

namespace maze {

std::string places_prefab(const Grid& g, const std::string& source_name) {
  const Layout l;
  // Left, up, right, down: the directions 1 to 4 and the neighbour each leads to.
  constexpr int kDRow[4] = {0, -1, 0, 1};
  constexpr int kDCol[4] = {-1, 0, 1, 0};
  std::ostringstream s;
  s << "# Made at build time by tools/maze from " << source_name << ": edit the maze there.\n";
  s << "object:\n  name: Places\n  children:\n";
  for (const Point& p : g.points) {
    s << "    - name: " << point_name(g, p) << "\n";
    s << "      tag: PlaceLab\n";
    s << "      position: [" << l.world_x(g, p.col) << ", " << l.world_y(g, p.row) << "]\n";
    s << "      components:\n        - LabirintPlaceController:\n";
    // The picture draws the gas at the exit: the check holds the game's exit to it.
    if (p.kind == 'E') s << "            _estGaz: true\n";
    s << "            _puti:";
    bool any = false;
    for (int d = 0; d < 4; ++d) {
      if (!p.way[d]) continue;
      const Point* to = g.at(p.row + kDRow[d], p.col + kDCol[d]);
      if (!to) continue;
      s << "\n              - {_placeObject: ../" << point_name(g, *to) << ", _napravlenie: " << d + 1 << "}";
      any = true;
    }
    s << (any ? "\n" : " []\n");
  }
  return s.str();
}

}  // namespace maze
