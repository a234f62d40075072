#include "games/placement/register_placement_games.h"

#include "app/game_types.h"
#include "games/placement/put_gaza_place_controller.h"
#include "games/placement/str_gaz_image.h"
#include "games/placement/stroitel_gazoprovod_game_controller.h"
#include "games/placement/stroitel_gazoprovod_image_controller.h"

namespace vetrik {

void register_placement_games() {
  // The pipeline builder; its places are the gas path's (registering one twice is harmless).
  register_type<PutGazaPlaceController>("PutGazaPlaceController");
  register_type<StrGazImage>("StrGazImage");
  register_type<StroitelGazoprovodImageController>("StroitelGazoprovodImageController");
  register_type<StroitelGazoprovodGameController>("StroitelGazoprovodGameController");
}

}  // namespace vetrik
