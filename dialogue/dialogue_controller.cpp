/*
 * Runs one dialogue as a small state machine around `_tekIndex` and `_sentence`. `StartDialogue`
 * collects pointers to the current panel's sentences, and each `DisplayNextSentence` moves the
 * index on and starts a routine that types the text into the label. `update` compares the label
 * with the sentence to learn when it is complete. `EndDialogue` resets the state, starts the exits
 * and leaves the hand-over to the `Pause` routine. The current panel must be set before
 * `InitDialogue` and `StartDialogue`, and both of these do nothing without one.
 */
#include "dialogue/dialogue_controller.h"

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/level_changer_controller.h"
#include "app/scene_contract.h"
#include "app/level_image_controller.h"
#include "dialogue/dialogue_panel_controller.h"
#include "dialogue/dialogue_relay.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "level/level_canvas_controller.h"

namespace vetrik {

namespace {

// One-way moves, whose last pose has to stay once the sentence is complete. `RestSentenceAnim`
// rewinds clips of other names to their first frame.
constexpr const char* kStartAnim = "StartAnim";
constexpr const char* kEndAnim = "EndAnim";
constexpr const char* kSkipButton = "SkipDialogueButton";

engine::Text* label_of(engine::SceneObject* o) { return o ? o->get_component<engine::Text>() : nullptr; }

}  // namespace

// Without the box the method returns early and the pointers below stay null, which is why the
// other methods test each of them before use.
void DialogueController::start() {
  _sentencesList.clear();
  _imageDialogue = scene().find("ImageDialogue");
  if (!_imageDialogue) return;
  engine::SceneObject* name = _imageDialogue->find_child("NameText");
  _nameText = label_of(name);
  // The name's place for a speaker on the left, kept once because `SetSpriteDialogue` later
  // overwrites the object's x with this value or its negation.
  if (name) _xPosNameText = name->local_position().x;
  _dialogueText = label_of(_imageDialogue->find_child("DialogueText"));
  _continueButton = _imageDialogue->find_child("ContinueButton");
  // The skip button stands beside the box in the same prefab, wherever the prefab is put.
  if (engine::SceneObject* box = object().parent()) _skipButton = box->find_child(kSkipButton);
  if (_skipButton)
    if (auto* button = _skipButton->get_component<engine::Button>()) button->add_listener([this] { SkipDialogue(); });
}

// Once the sentence is fully shown, by typing or by a skip, its talking clips stop and entrance or
// exit clips are completed, every frame.
void DialogueController::update() {
  // Between `StartDialogue` and the first sentence `_sentence` is none, so the continue button is
  // not shown for an empty box.
  if (!_estStart || !sentence_complete()) return;
  if (_continueButton) _continueButton->set_active(true);
  RestSentenceAnim();
}

// Called again every frame while a complete sentence stands, so it must give the same result each
// time: it stops the clip and sets a fixed pose, adding nothing up.
void DialogueController::RestSentenceAnim() {
  if (!_tekSentence) return;
  for (const AnimationDialogue& a : _tekSentence->Anim()) {
    engine::Animation* player = a.Anim();
    if (!player) continue;
    const std::string& clip = a.NameClip();
    player->stop(clip);
    const bool ends_at_last_pose = clip == kStartAnim || clip == kEndAnim;
    // A talking clip goes back to time 0, mouth at rest; a "StartAnim" of 1.2 s is sampled at 1.2,
    // so a speaker whose entrance was cut short still stands in its final place.
    player->sample(clip, ends_at_last_pose ? player->clip_length(clip) : 0.0f);
  }
}

// The qualified call bypasses virtual dispatch, so an override of `text()` in a derived label is
// not consulted.
std::string DialogueController::shown_text() const {
  return _dialogueText ? _dialogueText->::engine::Text::text() : std::string();
}

bool DialogueController::sentence_complete() const { return _sentence && shown_text() == *_sentence; }

// When the scene's relay is the cut-scene canvas, `level` stays null and the answer is false, so
// the skip button stays hidden there.
bool DialogueController::level_finished_before() const {
  LevelCanvasController* level = nullptr;
  CutSceneController* cut = nullptr;
  find_dialogue_relay(scene(), level, cut);
  const auto* store = engine().find_service<engine::KeyValueStore>();
  return level && store && store->has(LevelImageController::level_key(level->IndexLevel()));
}

void DialogueController::InitDialogue(engine::Animator* animLevelCanvas) {
  DialoguePanelController* panel = _currDialoguePanelCtrl;
  if (!panel) return;
  const auto& sentences = panel->Dialogue().Sentences();
  // The box is turned before "Start" is set, so that it already faces the first speaker as it
  // comes in.
  if (!sentences.empty()) SetSpriteDialogue(sentences.front().EstRight());
  if (animLevelCanvas) animLevelCanvas->set_trigger("Start");
  for (const StartAnimationDialogue& entry : panel->ListGameObjectAnim()) panel->StartGameObjectAnim(entry);
}

void DialogueController::StartDialogue() {
  DialoguePanelController* panel = _currDialoguePanelCtrl;
  if (!panel) return;
  // A panel that names no next panel, or has an empty stage list, leaves the earlier value in
  // place.
  if (panel->NextPanel()) _nextpanel = panel->NextPanel();
  if (!panel->ListGameObjectAnim().empty()) _listGameObjectsAnim = &panel->ListGameObjectAnim();
  _estStart = true;
  _sentencesList.clear();
  // These point into the panel's own dialogue, so that dialogue must not be replaced while it
  // plays. Sentences without text are left out, and their events and clips with them.
  for (const Sentence& s : panel->Dialogue().Sentences())
    if (!s.Text().empty()) _sentencesList.push_back(&s);
  _estSkip = level_finished_before();
  if (_skipButton) _skipButton->set_active(_estSkip);
}

// With three sentences the index goes from -1 to 0, 1 and 2 on the first three calls; the fourth
// makes it 3, which is not below the size, and ends the dialogue. The sound is judged before the
// increment, so only the call that starts from -1 is silent.
void DialogueController::DisplayNextSentence() {
  if (_tekIndex != -1)
    if (auto* audio = object().get_component<AudioController>()) audio->PlaySound(0);
  if (_continueButton) _continueButton->set_active(false);
  ++_tekIndex;
  // At or past the end: a dialogue restarted with fewer sentences must end too, not read past them.
  if (_tekIndex >= static_cast<int>(_sentencesList.size())) {
    EndDialogue();
    return;
  }
  const Sentence& s = *_sentencesList[static_cast<std::size_t>(_tekIndex)];
  // Events run before the sentence's clips are started, so an object they bring in can already be
  // there when `TypeSentence` plays on it.
  if (!s.Events().empty()) engine::invoke_calls(s.Events());
  _tekSentence = &s;
  _sentence = s.Text();
  if (_nameText) _nameText->set_text(s.Name());
  // A routine still typing the previous sentence would otherwise go on adding its characters to
  // the same label.
  stop_all_routines();
  start_routine(TypeSentence(*_sentence, s.EstRight()));
}

// Before the first sentence there is nothing to complete, so a press then only writes an empty
// text and does not start the dialogue; that takes a call of `DisplayNextSentence`.
void DialogueController::SpaceButtonTrigger() {
  if (!_estStart) return;
  if (!sentence_complete()) {
    if (_dialogueText) _dialogueText->set_text(_sentence.value_or(std::string()));
  } else {
    DisplayNextSentence();
  }
}

// With sentence 1 of five showing, the events of 2, 3 and 4 are run; those of 1 already ran when
// it was displayed. The routines must be stopped before `EndDialogue`, since stopping them
// afterwards would also cancel the `Pause` that leads on to the next panel.
void DialogueController::SkipDialogue() {
  if (!_estStart || !_estSkip || ApplicationController::DoNot()) return;
  if (AudioController* audio = ApplicationController::AudioCtrl()) audio->PlaySound(0);
  // The typing stops, and the speaker stops talking before leaving.
  stop_all_routines();
  RestSentenceAnim();
  // What the sentences not reached would have set up, later panels may rely on.
  for (std::size_t i = static_cast<std::size_t>(_tekIndex + 1); i < _sentencesList.size(); ++i)
    if (!_sentencesList[i]->Events().empty()) engine::invoke_calls(_sentencesList[i]->Events());
  EndDialogue();
}

// Never advances, unlike `SpaceButtonTrigger`. The typing routine finds the full text at its next
// step and finishes by itself.
void DialogueController::endTextDialogue() {
  if (_dialogueText) _dialogueText->set_text(_sentence.value_or(std::string()));
}

void DialogueController::SetSpriteDialogue(bool estRight) {
  if (_imageDialogue)
    if (auto* image = _imageDialogue->get_component<engine::Image>())
      image->set_sprite(estRight ? _rightDialogueSprite : _leftDialogueSprite);
  // The name is mirrored about its parent's origin: a stored x of -200 stays -200 for a left
  // speaker and becomes 200 for a right one.
  if (_nameText) {
    engine::SceneObject& name = _nameText->object();
    name.set_local_position({estRight ? -_xPosNameText : _xPosNameText, name.local_position().y});
  }
}

void DialogueController::EndGameObjectAnim(engine::SceneObject* g) {
  if (!g) return;
  if (auto* player = g->get_component<engine::Animation>()) player->play(kEndAnim);
}

void DialogueController::EndDialogue() {
  if (_imageDialogue)
    if (auto* image = _imageDialogue->get_component<engine::Image>()) image->set_sprite(_leftDialogueSprite);
  _tekIndex = -1;
  _sentencesList.clear();
  // This also keeps `update` from resting the last sentence's clips, which could stop an "EndAnim"
  // started further down.
  _estStart = false;
  _estSkip = false;
  if (_continueButton) _continueButton->set_active(false);
  if (_skipButton) _skipButton->set_active(false);
  if (_animatorLevelCanvas) _animatorLevelCanvas->set_trigger("End");
  if (_dialogueText) {
    _dialogueText->set_text("");
    _dialogueText->set_whole_text("");
  }
  if (_nameText) _nameText->set_text("");
  _sentence.reset();

  // The wait is the longest exit, not their sum, because they all play together: 0.5 s and 1.2 s
  // give 1.2. With nobody on stage it stays 0.
  float wait = 0.0f;
  if (_listGameObjectsAnim) {
    for (const StartAnimationDialogue& entry : *_listGameObjectsAnim) {
      engine::Animation* player = entry.Anim();
      if (!player) continue;
      const float length = player->clip_length(kEndAnim);
      if (length > wait) wait = length;
      EndGameObjectAnim(&player->object());
    }
  }
  start_routine(Pause(wait));
}

// The sentence is taken by value because the routine outlives the call: its own copy stays valid
// when `_sentence` is changed or reset between two steps.
engine::Routine DialogueController::TypeSentence(std::string sentence, bool estRight) {
  if (_tekSentence) {
    for (const AnimationDialogue& a : _tekSentence->Anim())
      if (auto clip = a.GetClip()) a.Anim()->play(clip->name);
  }
  if (_imageDialogue) SetSpriteDialogue(estRight);
  if (!_dialogueText) co_return;
  // Laid out whole from the start, so that each word is typed on the line where it will stay.
  _dialogueText->set_whole_text(sentence);
  _dialogueText->set_text("");
  std::size_t pos = 0;
  while (pos < sentence.size()) {
    // A skip has put the whole sentence up already.
    if (shown_text() == sentence) co_return;
    // One whole UTF-8 character is added per step, never part of one: for a two-byte letter at 0,
    // `pos` moves to 2 and both bytes are appended. At 0.05 s a step, forty characters take about
    // two seconds.
    const std::size_t from = pos;
    engine::utf8_next(sentence, pos);
    _dialogueText->set_text(shown_text() + sentence.substr(from, pos - from));
    co_await engine::wait_seconds(_speed);
  }
}

// The stage is cleared before the next panel is activated, because that panel may bring the same
// objects back on; hiding them afterwards would take them away again.
engine::Routine DialogueController::Pause(float l) {
  co_await engine::wait_seconds(l);
  if (_listGameObjectsAnim)
    for (const StartAnimationDialogue& entry : *_listGameObjectsAnim)
      if (entry.Anim()) entry.Anim()->object().set_active(false);
  if (_nextpanel)
    _nextpanel->set_active(true);
  else if (LevelChangerController* changer = ApplicationController::LevelChangeCtrl())
    changer->FadeToNextLevel();
}

void DialogueController::reflect(engine::TypeBuilder<DialogueController>& t) {
  t.field("_speed", &DialogueController::_speed, 0.05f)
      .field("_animatorLevelCanvas", &DialogueController::_animatorLevelCanvas)
      .field("_leftDialogueSprite", &DialogueController::_leftDialogueSprite)
      .field("_rightDialogueSprite", &DialogueController::_rightDialogueSprite);
  // The scene's data calls these by name, so a changed string here breaks the scenes that use it.
  t.op("StartDialogue", &DialogueController::StartDialogue)
      .op("DisplayNextSentence", &DialogueController::DisplayNextSentence)
      .op("SpaceButtonTrigger", &DialogueController::SpaceButtonTrigger)
      .op("endTextDialogue", &DialogueController::endTextDialogue)
      .op("SkipDialogue", &DialogueController::SkipDialogue);
}

void DialogueController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "DialogueController";
  const std::vector<engine::SceneObject*> players = objects_with<DialogueController>(scene);
  for (engine::SceneObject* o : players) {
    const DialogueController& player = *o->get_component<DialogueController>();
    if (o->name() != "DialogueController")
      report.problem(o, type, "sits on \"" + o->name() + "\"; the relays look for \"DialogueController\"");

    engine::SceneObject* box = scene.find("ImageDialogue");
    if (!box) {
      // `find_any` also sees inactive objects, which separates a box that is merely switched off
      // from one that is absent; `start` looks with `find` alone.
      if (scene.find_any("ImageDialogue"))
        report.problem(o, type, "the dialogue box \"ImageDialogue\" must be active when the player starts");
      else
        report.need_object(scene, o, type, "ImageDialogue");
    } else {
      report.need_component<engine::Image>(*box, type, "Image");
      if (auto* name = report.need_child(*box, type, "NameText")) report.need_component<engine::Text>(*name, type, "Text");
      if (auto* text = report.need_child(*box, type, "DialogueText")) report.need_component<engine::Text>(*text, type, "Text");
      report.need_child(*box, type, "ContinueButton");
    }

    if (auto* audio = report.need_component<AudioController>(*o, type, "AudioController"))
      if (audio->AudioClips().empty() || !audio->AudioClips().front())
        report.problem(o, type, "the AudioController needs a sound 0: every advance plays it");
    if (!player._animatorLevelCanvas) {
      report.problem(o, type, "_animatorLevelCanvas is none: the end of a dialogue sets \"End\" on it");
    } else {
      // The dialogue box comes in on "Start" and goes on "End"; without them a dialogue never shows or
      // never leaves.
      for (const char* trigger : {"Start", "End"}) report.need_trigger(player._animatorLevelCanvas->object(), type, trigger);
    }
    if (!player._leftDialogueSprite || !player._rightDialogueSprite)
      report.problem(o, type, "both _leftDialogueSprite and _rightDialogueSprite are needed for the box picture");
  }
}

}  // namespace vetrik
