/*
 * Registers the types of the line-drawing games one by one, passing for each a string equal to its
 * C++ class name. The shared Index comes first, then the games in turn, a game's records ahead of
 * the controller that deals them.
 */
#include "games/lines/register_lines_games.h"

#include "app/game_types.h"
#include "games/lines/atom.h"
#include "games/lines/atom_image_controller.h"
#include "games/lines/index.h"
#include "games/lines/labirint_game.h"
#include "games/lines/labirint_game_controller.h"
#include "games/lines/labirint_image_controller.h"
#include "games/lines/labirint_place.h"
#include "games/lines/labirint_place_controller.h"
#include "games/lines/molekula_gaz_game_controller.h"
#include "games/lines/poisk_slova_game.h"
#include "games/lines/poisk_slova_game_controller.h"
#include "games/lines/poisk_slova_image_controller.h"
#include "games/lines/polez_iskop_controller.h"

namespace vetrik {

// A new line game needs its header included above and a line here for its record type as well as
// for its controller: PolezIskopController, for one, keeps a vector of PolezIskop, and both are
// registered.
void register_lines_games() {
  register_type<Index>("Index");
  register_type<Atom>("Atom");
  register_type<AtomImageController>("AtomImageController");
  register_type<MolekulaGazGameController>("MolekulaGazGameController");
  register_type<PoiskSlovaGame>("PoiskSlovaGame");
  register_type<PoiskSlovaGameController>("PoiskSlovaGameController");
  register_type<PoiskSlovaImageController>("PoiskSlovaImageController");
  // Mineral resources.
  register_type<PolezIskop>("PolezIskop");
  register_type<PolezIskopController>("PolezIskopController");
  // The maze.
  register_type<LabirintPlace>("LabirintPlace");
  register_type<LabirintPlaceController>("LabirintPlaceController");
  register_type<LabirintGame>("LabirintGame");
  register_type<LabirintGameController>("LabirintGameController");
  register_type<LabirintImageController>("LabirintImageController");
}

}  // namespace vetrik
