/*
 * Enters the dialogue's value types and components in the type registry, each under a string that
 * matches its class name. The records stand ahead of the components that hold them, as Speaker
 * does before DialogueSpeakers.
 */
#include "dialogue/register_dialogue_types.h"

#include "app/game_types.h"
#include "app/animation_dialogue.h"
#include "dialogue/continue_button_dialogue.h"
#include "dialogue/cut_scene_controller.h"
#include "dialogue/dialogue.h"
#include "dialogue/dialogue_controller.h"
#include "dialogue/dialogue_panel_controller.h"
#include "dialogue/dialogue_speakers.h"
#include "dialogue/image_dialogue_controller.h"
#include "dialogue/sentence.h"
#include "dialogue/speaker.h"
#include "dialogue/start_animation_dialogue.h"
#include "dialogue/vec3.h"

namespace vetrik {

void register_dialogue_types() {
  register_type<Vec3>("Vec3");
  register_type<AnimationDialogue>("AnimationDialogue");
  register_type<Sentence>("Sentence");
  register_type<Dialogue>("Dialogue");
  register_type<StartAnimationDialogue>("StartAnimationDialogue");
  register_type<Speaker>("Speaker");
  register_type<DialogueController>("DialogueController");
  // The speakers' contract check reports its problems under this same string, held there in kType,
  // so a rename has to change both.
  register_type<DialogueSpeakers>("DialogueSpeakers");
  register_type<DialoguePanelController>("DialoguePanelController");
  register_type<CutSceneController>("CutSceneController");
  register_type<ContinueButtonDialogue>("ContinueButtonDialogue");
  register_type<ImageDialogueController>("ImageDialogueController");
}

}  // namespace vetrik
