#include "games/lines/register_lines_games.h"

#include "app/game_types.h"
#include "games/lines/index.h"
#include "games/lines/line.h"

namespace vetrik {

void register_lines_games() {
  register_type<Line>("Line");
  register_type<Index>("Index");
}

}  // namespace vetrik
