/*
 * Ties the component classes of the application to the names scene files use for them, one call
 * per class.
 */
#include "app/register_app_types.h"

#include "app/anim_controller.h"
#include "app/audio_controller.h"
#include "app/audio_music_controller.h"
#include "app/camera_crop.h"
#include "app/game_types.h"
#include "app/level_changer_controller.h"
#include "app/level_image_controller.h"
#include "app/logo_scene_controller.h"
#include "app/main_menu_controller.h"
#include "app/main_screen_controller.h"
#include "app/mute_controller.h"
#include "app/scroller.h"
#include "app/vybor_level_canvas_controller.h"

namespace vetrik {

// The strings must match the names in the scene files, so renaming a class does not mean changing
// its string. Types with a contract check have it added here too, so the order of these calls is
// also the order in which their scene problems are listed.
void register_app_types() {
  register_type<LevelChangerController>("LevelChangerController");
  register_type<AudioController>("AudioController");
  register_type<AudioMusicController>("AudioMusicController");
  register_type<MuteController>("MuteController");
  register_type<LogoSceneController>("LogoSceneController");
  register_type<MainScreenController>("MainScreenController");
  register_type<MainMenuController>("MainMenuController");
  register_type<VyborLevelCanvasController>("VyborLevelCanvasController");
  register_type<LevelImageController>("LevelImageController");
  register_type<CameraCrop>("CameraCrop");
  register_type<Scroller>("Scroller");
  register_type<AnimController>("AnimController");
}

}  // namespace vetrik
