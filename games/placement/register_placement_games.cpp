#include "games/placement/register_placement_games.h"

#include "app/game_types.h"
#include "games/placement/full_image_controller.h"
#include "games/placement/puzzle.h"
#include "games/placement/puzzle_game_controller.h"
#include "games/placement/puzzle_image_controller.h"
#include "games/placement/scroll_button.h"

namespace vetrik {

void register_placement_games() {
  register_type<Puzzle>("Puzzle");
  register_type<PuzzleImageController>("PuzzleImageController");
  register_type<FullImageController>("FullImageController");
  register_type<ScrollButton>("ScrollButton");
  register_type<PuzzleGameController>("PuzzleGameController");
}

}  // namespace vetrik
