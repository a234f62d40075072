/*
 * Registers the card record and the two controllers of the pairs game, each under the name given
 * as a string.
 */
#include "games/pairs/register_pairs_games.h"

#include "app/game_types.h"
#include "games/pairs/card.h"
#include "games/pairs/card_image_controller.h"
#include "games/pairs/memory_game_controller.h"

namespace vetrik {

void register_pairs_games() {
  register_type<Card>("Card");
  register_type<CardImageController>("CardImageController");
  register_type<MemoryGameController>("MemoryGameController");
}

}  // namespace vetrik
