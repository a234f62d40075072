/*
 * Hands the snow-heap record, the heap and mark components and the two game controllers to
 * register_type, each under a string equal to its class name, so a renamed class needs its string
 * checked too.
 */
#include "games/find/register_find_games.h"

#include "app/game_types.h"
#include "games/find/naiti_otlichiia_game_controller.h"
#include "games/find/naiti_vetrika_game_controller.h"
#include "games/find/otlichie_image_controller.h"
#include "games/find/sneg.h"
#include "games/find/sneg_image_controller.h"

namespace vetrik {

void register_find_games() {
  register_type<Sneg>("Sneg");
  register_type<SnegImageController>("SnegImageController");
  register_type<NaitiVetrikaGameController>("NaitiVetrikaGameController");
  register_type<OtlichieImageController>("OtlichieImageController");
  register_type<NaitiOtlichiiaGameController>("NaitiOtlichiiaGameController");
}

}  // namespace vetrik
