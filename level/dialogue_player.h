#pragma once
// What the level canvas relays to the scene's dialogue player ("DialogueController"): the panel
// being played, its start and the advances. The player implements it, so that the shell, which the
// dialogue panels call, does not depend on the dialogue folder in turn.
namespace engine {
class Animator;
}  // namespace engine

namespace vetrik {

class DialoguePanelController;

class DialoguePlayer {
 public:
  virtual void CurrDialoguePanelCtrl(DialoguePanelController* panel) = 0;
  virtual void InitDialogue(engine::Animator* animLevelCanvas) = 0;
  virtual void StartDialogue() = 0;
  virtual void DisplayNextSentence() = 0;
  virtual void endTextDialogue() = 0;
  // Completes the sentence being typed, or goes on once it is complete.
  virtual void SpaceButtonTrigger() = 0;

 protected:
  ~DialoguePlayer() = default;
};

}  // namespace vetrik
