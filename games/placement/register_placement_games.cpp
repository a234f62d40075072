#include "games/placement/register_placement_games.h"

#include "app/game_types.h"

namespace vetrik {

void register_placement_games() {}

}  // namespace vetrik
