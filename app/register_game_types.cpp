/*
 * Fills the engine's global type registry with the game's own components and records, pairing each
 * C++ class with the name it is registered under. One function does it all in a single pass, group
 * by group: scene flow and sound, start screens, level shell, dialogue, answer-choice games. The
 * engine's UI types are brought in partway through, so the order of the list matters at that
 * point. The function keeps no record of having run, so calling it again repeats the whole list.
 */
#include "app/register_game_types.h"

#include "app/anim_controller.h"
#include "app/audio_controller.h"
#include "app/audio_music_controller.h"
#include "app/camera_crop.h"
#include "app/level_changer_controller.h"
#include "app/level_image_controller.h"
#include "app/logo_scene_controller.h"
#include "app/main_menu_controller.h"
#include "app/main_screen_controller.h"
#include "app/mute_controller.h"
#include "app/scroller.h"
#include "app/vybor_level_canvas_controller.h"
#include "dialogue/animation_dialogue.h"
#include "dialogue/continue_button_dialogue.h"
#include "dialogue/cut_scene_controller.h"
#include "dialogue/dialogue.h"
#include "dialogue/dialogue_controller.h"
#include "dialogue/dialogue_panel_controller.h"
#include "dialogue/image_dialogue_controller.h"
#include "dialogue/sentence.h"
#include "dialogue/start_animation_dialogue.h"
#include "dialogue/vec3.h"
#include "engine/data/type_registry.h"
#include "engine/ui/register_ui_types.h"
#include "games/choice/otvet.h"
#include "games/choice/viktorina_controller.h"
#include "games/choice/vopros.h"
#include "games/game_controller.h"
#include "level/end_game_panel_controller.h"
#include "level/level_canvas_controller.h"
#include "level/oshibki_controller.h"
#include "level/pravila_game.h"
#include "level/pravila_game_controller.h"
#include "level/text_justified.h"
#include "level/vremia_controller.h"

namespace vetrik {

void register_game_types() {
  // Held by reference, so the types below go into the one shared registry and not into a local
  // copy. The names are plain string literals: renaming a class in C++ leaves its registered name
  // as it was until the literal is changed too.
  auto& r = engine::TypeRegistry::global();
  // Application and scene flow.
  r.add<LevelChangerController>("LevelChangerController");
  r.add<AudioController>("AudioController");
  r.add<AudioMusicController>("AudioMusicController");
  r.add<MuteController>("MuteController");
  // Start screens, level selection, screen fitting.
  r.add<LogoSceneController>("LogoSceneController");
  r.add<MainScreenController>("MainScreenController");
  r.add<MainMenuController>("MainMenuController");
  r.add<VyborLevelCanvasController>("VyborLevelCanvasController");
  r.add<LevelImageController>("LevelImageController");
  r.add<EndGamePanelController>("EndGamePanelController");
  r.add<CameraCrop>("CameraCrop");
  r.add<Scroller>("Scroller");
  r.add<AnimController>("AnimController");
  // Level shell: rules and justified text. The justified label inherits Text's fields, so the
  // engine's UI types must be known first (the program registers the game before its host exists).
  engine::register_ui_types();
  // A further type that inherits fields from one of the engine's UI types belongs below the call
  // above, as this one does; the entries higher up are added before that call has run.
  r.add<TextJustified>("TextJustified");
  r.add<PravilaGame>("PravilaGame");
  r.add<PravilaGameController>("PravilaGameController");
  // Level shell: canvas, counter and clock.
  r.add<LevelCanvasController>("LevelCanvasController");
  r.add<OshibkiController>("OshibkiController");
  r.add<VremiaController>("VremiaController");
  // Mini-game base.
  r.add<GameController>("GameController");
  // Dialogue and cut-scenes.
  r.add<Vec3>("Vec3");
  r.add<AnimationDialogue>("AnimationDialogue");
  r.add<Sentence>("Sentence");
  r.add<Dialogue>("Dialogue");
  r.add<StartAnimationDialogue>("StartAnimationDialogue");
  r.add<DialogueController>("DialogueController");
  r.add<DialoguePanelController>("DialoguePanelController");
  r.add<CutSceneController>("CutSceneController");
  r.add<ContinueButtonDialogue>("ContinueButtonDialogue");
  r.add<ImageDialogueController>("ImageDialogueController");
  // Answer-choice games.
  r.add<Otvet>("Otvet");
  r.add<Vopros>("Vopros");
  r.add<ViktorinaController>("ViktorinaController");
}

}  // namespace vetrik
