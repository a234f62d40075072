#pragma once
// The dialogue player, on the scene object "DialogueController" (with the AudioController whose
// sound 0 marks every advance). It shows one sentence at a time in the shared dialogue box
// "ImageDialogue": the speaker's name, the box turned towards the speaker, the text typed out on game
// time while the sentence's clips play, and the continue button once the sentence is complete. At the
// end it sends the panel's on-stage objects off, waits for the longest of their exits and then
// activates the next panel, or fades to the next scene when no dialogue has named one.
//
// In a level already finished once (its award stored), the skip button under the box's prefab
// shows while a dialogue plays; the first time through, every sentence has to be gone through.
//
// It is driven from outside: a relay (the level canvas or the cut-scene canvas) hands it the panel
// and calls InitDialogue; the scene's data then calls StartDialogue and DisplayNextSentence.
#include <optional>
#include <string>
#include <vector>

#include "dialogue/sentence.h"
#include "dialogue/start_animation_dialogue.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"
#include "level/dialogue_player.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
}  // namespace engine

namespace vetrik {

class ContractReport;
class DialoguePanelController;

class DialogueController : public engine::Component, public DialoguePlayer {
 public:
  float Speed() const { return _speed; }
  engine::Animator* AnimatorLevelCanvas() const { return _animatorLevelCanvas; }
  bool EstStart() const { return _estStart; }
  const engine::AssetRef<engine::Sprite>& LeftDialogue() const { return _leftDialogueSprite; }
  const engine::AssetRef<engine::Sprite>& RightDialogue() const { return _rightDialogueSprite; }
  engine::SceneObject* ImageDialogue() const { return _imageDialogue; }
  DialoguePanelController* CurrDialoguePanelCtrl() const { return _currDialoguePanelCtrl; }
  void CurrDialoguePanelCtrl(DialoguePanelController* panel) override { _currDialoguePanelCtrl = panel; }

  // Faces the box towards the current panel's first speaker, sets "Start" on the relay's canvas
  // animator and brings the panel's objects on stage.
  void InitDialogue(engine::Animator* animLevelCanvas) override;
  // Takes the current panel's sentences that have text; nothing shows until DisplayNextSentence.
  void StartDialogue() override;
  // Sound 0 (except for the first sentence), then the next sentence, or the end after the last.
  void DisplayNextSentence() override;
  // Space, Return and a tap on the box: completes the sentence being typed, or advances once it is
  // complete.
  void SpaceButtonTrigger() override;
  // Shows the whole current sentence at once.
  void endTextDialogue() override;
  // The skip button's tap: the rest of the dialogue's events, then its end as after the last
  // sentence. Nothing unless the dialogue may be skipped and the input is free.
  void SkipDialogue();
  void SetSpriteDialogue(bool estRight);
  void EndGameObjectAnim(engine::SceneObject* g);

  // What the player is showing, for the relays' checks and for tests.
  int tek_index() const { return _tekIndex; }
  const std::optional<std::string>& sentence() const { return _sentence; }
  bool EstSkip() const { return _estSkip; }

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<DialogueController>& t);
  // The dialogue box and its children, the advance sound and the canvas animator.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  void EndDialogue();
  // The current sentence's talking clips stopped and its entrances and exits completed.
  void RestSentenceAnim();
  // A level's dialogue once its award has been stored.
  bool level_finished_before() const;
  engine::Routine TypeSentence(std::string sentence, bool estRight);
  engine::Routine Pause(float l);

  // The dialogue label's own text: a derived label may draw something else (a justified copy), but
  // typing and skipping compare what was written.
  std::string shown_text() const;
  bool sentence_complete() const;

  float _speed = 0.05f;
  engine::Animator* _animatorLevelCanvas = nullptr;
  engine::AssetRef<engine::Sprite> _leftDialogueSprite;
  engine::AssetRef<engine::Sprite> _rightDialogueSprite;
  DialoguePanelController* _currDialoguePanelCtrl = nullptr;
  bool _estStart = false;
  engine::SceneObject* _imageDialogue = nullptr;
  engine::Text* _nameText = nullptr;
  engine::Text* _dialogueText = nullptr;
  engine::SceneObject* _continueButton = nullptr;
  engine::SceneObject* _skipButton = nullptr;
  bool _estSkip = false;
  engine::SceneObject* _nextpanel = nullptr;
  // The panels' own records: the player never copies a sentence.
  std::vector<const Sentence*> _sentencesList;
  const Sentence* _tekSentence = nullptr;
  // None before the first sentence of a dialogue and after its end; an empty label then never
  // counts as a complete sentence.
  std::optional<std::string> _sentence;
  int _tekIndex = -1;
  const std::vector<StartAnimationDialogue>* _listGameObjectsAnim = nullptr;
  float _xPosNameText = 0.0f;
};

}  // namespace vetrik
