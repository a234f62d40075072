#include "games/register_games.h"

#include "app/game_types.h"
#include "games/choice/register_choice_games.h"
#include "games/common/game_controller.h"
#include "games/common/line.h"
#include "games/find/register_find_games.h"
#include "games/lines/register_lines_games.h"
#include "games/pairs/register_pairs_games.h"
#include "games/placement/register_placement_games.h"

namespace vetrik {

void register_games() {
  // The shared pieces every family may stand on.
  register_type<GameController>("GameController");
  register_type<Line>("Line");
  register_choice_games();
  register_find_games();
  register_lines_games();
  register_pairs_games();
  register_placement_games();
}

}  // namespace vetrik
