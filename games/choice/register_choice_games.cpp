/*
 * Binds the classes of the answer-choice games to string names in the type registry. Each call
 * covers one class and passes nothing on to the next, so a new record or controller needs its own
 * line here besides its header.
 */
#include "games/choice/register_choice_games.h"

#include "app/game_types.h"
#include "games/choice/chisla_game_controller.h"
#include "games/choice/chislo.h"
#include "games/choice/chislo_image_controller.h"
#include "games/choice/gazoprovod.h"
#include "games/choice/gazoprovod_button_controller.h"
#include "games/choice/gazoprovod_game_controller.h"
#include "games/choice/otvet.h"
#include "games/choice/rebus.h"
#include "games/choice/rebus_game_controller.h"
#include "games/choice/rebus_keybord_controller.h"
#include "games/choice/viktorina_controller.h"
#include "games/choice/vopros.h"

namespace vetrik {

void register_choice_games() {
  register_type<Otvet>("Otvet");
  register_type<Vopros>("Vopros");
  // viktorina_controller.cpp spells this name twice more, as kType and as the prefix of the call
  // name slot_chosen accepts, so a rename has to reach those strings too.
  register_type<ViktorinaController>("ViktorinaController");
  register_type<Chislo>("Chislo");
  register_type<ChislaGameController>("ChislaGameController");
  register_type<ChisloImageController>("ChisloImageController");
  // The rebus.
  register_type<Rebus>("Rebus");
  register_type<RebusGameController>("RebusGameController");
  register_type<RebusKeybordController>("RebusKeybordController");
  // The pipeline choice.
  register_type<Gazoprovod>("Gazoprovod");
  register_type<GazoprovodButtonController>("GazoprovodButtonController");
  register_type<GazoprovodGameController>("GazoprovodGameController");
}

}  // namespace vetrik
