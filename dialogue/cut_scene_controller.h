#pragma once
// The opening picture story (scene 3), on "CutSceneCanvas": the dialogue relay of that scene and the
// driver of its story pictures. Its direct children whose names contain "Image" are the pictures, in
// child order; the dialogue's sentences bring them in with ChangeImage and send them off with
// EndImage. Space and Return complete or advance the dialogue while the input is free, and the skip
// button (SkipStory) goes straight on to where the story's end leads.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;
class DialogueController;
class DialoguePanelController;

class CutSceneController : public engine::Component {
 public:
  // The panel becomes the player's current one; 0.5 s later the player is initialised with this
  // canvas's animator.
  void InitDialogue(DialoguePanelController* dialoguePanelCtrl);
  engine::Routine InitDialogueEnumerator();
  void StartDialogueTrigger();
  void NextSentenceDialogueTrigger();
  void EndTextDialogueTrigger();
  // Completes the sentence being typed, or goes on once it is complete.
  void AdvanceDialogueTrigger();
  // For a child who has seen the story: the click of the canvas's sound 0, the input blocked, and
  // the fade to the next scene, as at the story's end. Nothing while the input is blocked.
  void SkipStory();

  // Plays "ToImage" on the next picture; past the last one it does nothing.
  void ChangeImage();
  // Plays "EndImage" on picture `index`; an index outside the pictures does nothing.
  void EndImage(int index);

  const std::vector<engine::SceneObject*>& image_objects() const { return _imageObjects; }
  int current_index_image() const { return _currentIndexImage; }

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<CutSceneController>& t);
  // Scene 3's objects, the click of the skip, and the clips of every story picture.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  void GetImages();

  DialogueController* _dialogueCtrl = nullptr;
  engine::Animator* _anim = nullptr;
  std::vector<engine::SceneObject*> _imageObjects;
  engine::SceneObject* _dialoguePanel = nullptr;
  int _currentIndexImage = 0;
};

}  // namespace vetrik
