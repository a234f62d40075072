/*
 * Registers the level shell's component and data types under the names given as strings, which
 * need to match the names that scene data uses.
 */
#include "level/register_level_types.h"

#include "app/game_types.h"
#include "level/end_game_panel_controller.h"
#include "level/level_canvas_controller.h"
#include "level/oshibki_controller.h"
#include "level/pravila_game.h"
#include "level/pravila_game_controller.h"
#include "level/text_justified.h"
#include "level/vremia_controller.h"

namespace vetrik {

void register_level_types() {
  register_type<EndGamePanelController>("EndGamePanelController");
  // Reflects engine::Text as its base, hence the need for the engine's UI types beforehand.
  register_type<TextJustified>("TextJustified");
  // Entered ahead of PravilaGameController, which reflects a field of this type.
  register_type<PravilaGame>("PravilaGame");
  register_type<PravilaGameController>("PravilaGameController");
  register_type<LevelCanvasController>("LevelCanvasController");
  register_type<OshibkiController>("OshibkiController");
  register_type<VremiaController>("VremiaController");
}

}  // namespace vetrik
