#include "games/register_game_types.h"

#include "app/register_app_types.h"
#include "dialogue/register_dialogue_types.h"
#include "engine/ui/register_ui_types.h"
#include "games/register_games.h"
#include "level/register_level_types.h"

namespace vetrik {

void register_game_types() {
  register_app_types();
  // The justified label inherits Text's fields, so the engine's UI types must be known first (the
  // program registers the game before its host exists).
  engine::register_ui_types();
  register_level_types();
  register_dialogue_types();
  register_games();
}

}  // namespace vetrik
