#pragma once
// The rebus: every rebus picture of the list once, in random order; the player types the answer on
// the on-screen keyboard or the physical one (RebusKeybordController) and confirms it. A right answer
// moves on to the next rebus with the typed text emptied; a wrong one counts a mistake and leaves the
// same rebus and the typed text. Two mistakes restart the game; the last rebus solved ends it.
//
// The picture is shown by the Image of _imageRebusObject; the typed answer by the first text label
// in _textRebusObject or its children, which the keyboard writes. The answer's back image is the
// active object "OtvetBackImage", with the clips "PravOtvet" and "NePravOtvet". A label counts the
// rebuses: «Ребус 2 из 6».
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/choice/rebus.h"
#include "games/common/game_controller.h"

namespace engine {
class Animation;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;

class RebusGameController : public GameController {
 public:
  static constexpr const char* kGame = "RebusGame";
  static constexpr const char* kBackImage = "OtvetBackImage";
  static constexpr int kKolvoOshibok = 2;
  // The longest the game waits for the answer's reaction before it goes on.
  static constexpr float kLongestReaction = 3.0f;
  static constexpr const char* kTextNomerRebusa = "Ребус {n} из {vsego}";

  using GameController::WaitForAnimation;

  // Two mistakes allowed, whatever the scene holds; a new order, the first rebus shown.
  void InitForStartGame() override;
  // Shows rebus i of the order drawn, with the typed answer emptied.
  void VyborRebusa(int i);
  // A typed answer handed over: an empty one, or one while a reaction plays, is ignored; otherwise
  // it is right when it equals the rebus's answer, both upper-cased.
  void EnterText(const std::string& text);
  // After an answer: waits for the back image's clip, then the next rebus, the same one, the end or
  // the restart.
  engine::Routine WaitForAnimation(engine::Animation* animation, bool estPrav) override;

  // The typed letters are the game's own: the level's letter shortcuts are off while it plays.
  bool takes_letter_keys() const override { return true; }
  // The press (letters, Enter) and the delete.
  int sounds_used() const override { return 2; }

  const std::vector<Rebus*>& random_rebusy() const { return _randomRebusy; }
  const Rebus* tek_rebus() const { return _tekRebus; }

  static void reflect(engine::TypeBuilder<RebusGameController>& t);
  // The picture, the answer's label and back image, the counting label, and rebuses the keyboard can
  // type and a child can tell apart.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  // Draws the order: every rebus once.
  void SetInterface();

  std::vector<Rebus> _rebusy;
  engine::SceneObject* _imageRebusObject = nullptr;
  engine::SceneObject* _textRebusObject = nullptr;
  engine::SceneObject* _nomerRebusaGO = nullptr;
  std::string _textNomerRebusa = kTextNomerRebusa;
  std::vector<Rebus*> _randomRebusy;
  Rebus* _tekRebus = nullptr;
};

}  // namespace vetrik
