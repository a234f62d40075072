/*
 * Passes dialogue calls from the scene's panel, keys and buttons to the dialogue player, and steps
 * through the story pictures on the same canvas. Start finds the player, the animator and the
 * pictures, then activates the first panel, which hands itself back through InitDialogue; after a
 * short delay the player is initialised with the canvas's animator. The trigger methods go
 * straight to the player and do nothing when it was not found. Pictures come in by a counter kept
 * here but go out by the index the caller gives.
 */
#include "dialogue/cut_scene_controller.h"

#include <string>

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/level_changer_controller.h"
#include "app/scene_contract.h"
#include "dialogue/dialogue_controller.h"
#include "dialogue/dialogue_panel_controller.h"
#include "dialogue/dialogue_relay.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"

namespace vetrik {

namespace {

constexpr const char* kFirstDialoguePanel = "FirstDialoguePanel";
constexpr float kInitDialogueDelay = 0.5f;

DialogueController* dialogue_player(const engine::Scene& scene) {
  engine::SceneObject* o = ApplicationController::GetGameObjectInScene(scene, "DialogueController");
  return o ? o->get_component<DialogueController>() : nullptr;
}

bool is_story_picture(const engine::SceneObject& child) {
  // Matches anywhere in the name and minds the case: "Image2" and "BackImage" are pictures,
  // "image2" is not.
  return child.name().find("Image") != std::string::npos;
}

void play_on(engine::SceneObject* o, const char* clip) {
  if (!o) return;
  if (auto* player = o->get_component<engine::Animation>()) player->play(clip);
}

}  // namespace

void CutSceneController::start() {
  _anim = object().get_component<engine::Animator>();
  _dialogueCtrl = dialogue_player(scene());
  GetImages();
  _dialoguePanel = ApplicationController::GetGameObjectInScene(scene(), kFirstDialoguePanel);
  // Comes after the lookups above, because a panel that starts now calls InitDialogue on this
  // canvas and needs the player.
  if (_dialoguePanel) _dialoguePanel->set_active(true);
  ApplicationController::InitLevel(engine(), LevelChangerController::of_scene(scene()), nullptr, nullptr);
}

void CutSceneController::update() {
  const auto* input = engine().find_service<engine::Input>();
  // While the input is blocked the keys are ignored, so a press during the fade begun by SkipStory
  // does not move the dialogue.
  if (!input || ApplicationController::DoNot()) return;
  if (input->key_pressed(engine::Key::Space) || input->key_pressed(engine::Key::Return)) AdvanceDialogueTrigger();
}

void CutSceneController::GetImages() {
  // Cleared first so that a second call cannot list a picture twice. Only matching children get an
  // index: with "Image1", "SkipButton" and "Image2", index 1 is "Image2".
  _imageObjects.clear();
  for (engine::SceneObject* child : object().children())
    if (is_story_picture(*child)) _imageObjects.push_back(child);
}

void CutSceneController::InitDialogue(DialoguePanelController* dialoguePanelCtrl) {
  // A panel active from the scene's start may start before this canvas does.
  if (!_dialogueCtrl) _dialogueCtrl = dialogue_player(scene());
  if (!_dialogueCtrl) return;
  // Must be set before the delay ends, since the player's InitDialogue reads its current panel
  // then and returns at once without one.
  _dialogueCtrl->CurrDialoguePanelCtrl(dialoguePanelCtrl);
  start_routine(InitDialogueEnumerator());
}

engine::Routine CutSceneController::InitDialogueEnumerator() {
  co_await engine::wait_seconds(kInitDialogueDelay);
  // _anim is read only after the wait: a panel that started before this canvas made its call while
  // _anim was still null, and start has had time to fill it since.
  if (_dialogueCtrl) _dialogueCtrl->InitDialogue(_anim);
}

void CutSceneController::StartDialogueTrigger() {
  if (_dialogueCtrl) _dialogueCtrl->StartDialogue();
}

void CutSceneController::NextSentenceDialogueTrigger() {
  if (_dialogueCtrl) _dialogueCtrl->DisplayNextSentence();
}

void CutSceneController::EndTextDialogueTrigger() {
  if (_dialogueCtrl) _dialogueCtrl->endTextDialogue();
}

void CutSceneController::AdvanceDialogueTrigger() {
  if (_dialogueCtrl) _dialogueCtrl->SpaceButtonTrigger();
}

void CutSceneController::SkipStory() {
  if (ApplicationController::DoNot()) return;
  // Blocked until the next scene fades in: the dialogue stops answering and a second tap does nothing.
  ApplicationController::DoNot(true);
  if (auto* audio = object().get_component<AudioController>()) audio->PlaySound(0);
  if (LevelChangerController* changer = ApplicationController::LevelChangeCtrl()) changer->FadeToNextLevel();
}

void CutSceneController::ChangeImage() {
  // With three pictures the calls play 0, 1 and 2; the counter then rests at 3 and later calls
  // return here.
  if (_currentIndexImage < 0 || _currentIndexImage >= static_cast<int>(_imageObjects.size())) return;
  play_on(_imageObjects[static_cast<std::size_t>(_currentIndexImage)], "ToImage");
  // Moves on even if the picture has no animation player, so such a picture still uses up its
  // turn.
  ++_currentIndexImage;
}

void CutSceneController::EndImage(int index) {
  // Independent of the counter: sending a picture off does not change which one ChangeImage brings
  // in next.
  if (index < 0 || index >= static_cast<int>(_imageObjects.size())) return;
  play_on(_imageObjects[static_cast<std::size_t>(index)], "EndImage");
}

void CutSceneController::reflect(engine::TypeBuilder<CutSceneController>& t) {
  // Scene data refers to these methods by the strings, so a renamed method must keep its string or
  // the scenes must change with it.
  t.op("StartDialogueTrigger", &CutSceneController::StartDialogueTrigger)
      .op("NextSentenceDialogueTrigger", &CutSceneController::NextSentenceDialogueTrigger)
      .op("EndTextDialogueTrigger", &CutSceneController::EndTextDialogueTrigger)
      .op("AdvanceDialogueTrigger", &CutSceneController::AdvanceDialogueTrigger)
      .op("SkipStory", &CutSceneController::SkipStory)
      .op("ChangeImage", &CutSceneController::ChangeImage)
      .op("EndImage", &CutSceneController::EndImage);
}

void CutSceneController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "CutSceneController";
  const std::vector<engine::SceneObject*> canvases = objects_with<CutSceneController>(scene);
  if (canvases.empty()) {
    // A missing canvas is a problem only in the cut scene; elsewhere there is nothing to check.
    if (is_cut_scene(scene))
      report.problem(nullptr, type, "the opening story needs \"CutSceneCanvas\" with a CutSceneController");
    return;
  }
  for (engine::SceneObject* canvas : canvases) {
    if (canvas->name() != kCutSceneCanvas)
      report.problem(canvas, type, "sits on \"" + canvas->name() + "\"; the dialogue pieces look for \"CutSceneCanvas\"");
    // A scene with a negative build index is exempt from the scene number rule.
    if (scene.build_index() >= 0 && !is_cut_scene(scene))
      report.problem(canvas, type, "the dialogue pieces use it only in scene 3; elsewhere they look for \"LevelMainCanvas\"");
    report.need_component<engine::Animator>(*canvas, type, "Animator");
    if (auto* audio = report.need_component<AudioController>(*canvas, type, "AudioController"))
      if (audio->AudioClips().empty() || !audio->AudioClips().front())
        report.problem(canvas, type, "the AudioController needs a sound 0: the skip button clicks with it");
    if (auto* player = report.need_object(scene, canvas, type, "DialogueController"))
      report.need_component<DialogueController>(*player, type, "DialogueController");
    if (auto* panel = report.need_object(scene, canvas, type, kFirstDialoguePanel))
      report.need_component<DialoguePanelController>(*panel, type, "DialoguePanelController");
    engine::SceneObject* changer = scene.find("LevelChanger");
    if (!changer)
      report.problem(canvas, type, "needs an active object \"LevelChanger\" to register the scene");
    else
      report.need_component<LevelChangerController>(*changer, type, "LevelChangerController");
    for (engine::SceneObject* child : canvas->children()) {
      // The same name test as in GetImages, so clips are asked of just the objects that
      // ChangeImage and EndImage can play.
      if (!is_story_picture(*child)) continue;
      report.need_clip(*child, type, "ToImage");
      report.need_clip(*child, type, "EndImage");
    }
  }
}

}  // namespace vetrik
