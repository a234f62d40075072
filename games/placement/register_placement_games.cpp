/*
 * Registers the types of the three placement games, one block for each game and one call for each
 * type, under a string equal to its class name. Every block ends with its game controller. The
 * blocks are not wholly apart: the pipeline builder reads a component that the gas path's block
 * registers.
 */
#include "games/placement/register_placement_games.h"

#include "app/game_types.h"
#include "games/placement/full_image_controller.h"
#include "games/placement/puzzle.h"
#include "games/placement/puzzle_game_controller.h"
#include "games/placement/puzzle_image_controller.h"
#include "games/placement/scroll_button.h"
#include "games/placement/put_gaza_game_controller.h"
#include "games/placement/put_gaza_image.h"
#include "games/placement/put_gaza_image_controller.h"
#include "games/placement/put_gaza_place_controller.h"
#include "games/placement/str_gaz_image.h"
#include "games/placement/stroitel_gazoprovod_game_controller.h"
#include "games/placement/stroitel_gazoprovod_image_controller.h"

namespace vetrik {

void register_placement_games() {
  // The gas path.
  register_type<PutGazaImage>("PutGazaImage");
  // The pipeline builder looks this component up on its own places as well, so the registration
  // has to stay even if the gas path is taken out.
  register_type<PutGazaPlaceController>("PutGazaPlaceController");
  register_type<PutGazaImageController>("PutGazaImageController");
  register_type<PutGazaGameController>("PutGazaGameController");
  // The picture puzzle.
  register_type<Puzzle>("Puzzle");
  register_type<PuzzleImageController>("PuzzleImageController");
  register_type<FullImageController>("FullImageController");
  register_type<ScrollButton>("ScrollButton");
  register_type<PuzzleGameController>("PuzzleGameController");
  // The pipeline builder, on the gas path's places.
  register_type<StrGazImage>("StrGazImage");
  register_type<StroitelGazoprovodImageController>("StroitelGazoprovodImageController");
  register_type<StroitelGazoprovodGameController>("StroitelGazoprovodGameController");
}

}  // namespace vetrik
