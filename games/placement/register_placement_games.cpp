#include "games/placement/register_placement_games.h"

#include "app/game_types.h"
#include "games/placement/put_gaza_game_controller.h"
#include "games/placement/put_gaza_image.h"
#include "games/placement/put_gaza_image_controller.h"
#include "games/placement/put_gaza_place_controller.h"

namespace vetrik {

void register_placement_games() {
  // The gas path.
  register_type<PutGazaImage>("PutGazaImage");
  register_type<PutGazaPlaceController>("PutGazaPlaceController");
  register_type<PutGazaImageController>("PutGazaImageController");
  register_type<PutGazaGameController>("PutGazaGameController");
}

}  // namespace vetrik
