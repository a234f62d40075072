#pragma once
// The pipeline choice: every picture of the list once, in random order, and for each the player
// taps the one answer button of a fixed row that belongs to it (or presses its digit key, 1 for the
// first button). A right choice moves on to the next picture; a wrong one counts a mistake and leaves
// the picture on show. Two mistakes restart the game with a new order; the last picture answered
// right ends it.
//
// The buttons are the objects under the game carrying a GazoprovodButtonController; button k (its
// Index, from 0) has the back image "OtvetBackImage" + (k + 1) on it, with the clips "PravOtvet2" and
// "NePravOtvet2", and its caption, the label "OtvetText" + (k + 1), on the back image. A label counts
// the pictures: «Картинка 3 из 7».
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/choice/gazoprovod.h"
#include "games/common/game_controller.h"

namespace engine {
class Animation;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;
class GazoprovodButtonController;

class GazoprovodGameController : public GameController {
 public:
  // The longest the game waits for the reaction a choice plays, before it goes on.
  static constexpr float kLongestReaction = 3.0f;
  static constexpr int kKolvoOshibok = 2;
  // The digit keys 1 to 9 choose the buttons 0 to 8.
  static constexpr int kKeys = 9;
  static constexpr const char* kBackImage = "OtvetBackImage";
  static constexpr const char* kOtvetText = "OtvetText";
  static constexpr const char* kClipPrav = "PravOtvet2";
  static constexpr const char* kClipNePrav = "NePravOtvet2";
  static constexpr const char* kTextNomer = "Картинка {n} из {vsego}";

  using GameController::WaitForAnimation;

  // Deals a new game: two mistakes allowed, whatever the scene holds, and a new order.
  void InitForStartGame() override;
  // Shows picture i of the order drawn.
  void SetGazoprovodImage(int i);
  // The player chooses button b. Ignored while the input is blocked or a reaction plays, and for a
  // button without its back image.
  void Vybor(GazoprovodButtonController& b);
  // After a choice: waits for the button's clip, then moves on, stays, ends or restarts.
  engine::Routine WaitForAnimation(engine::Animation* animation, bool estPrav) override;

  std::vector<Gazoprovod>& GazoprovodList() { return _gazoprovodList; }
  void GazoprovodList(std::vector<Gazoprovod> value) { _gazoprovodList = std::move(value); }
  engine::SceneObject* ImageGazoprovod() const { return _imageGazoprovod; }
  void ImageGazoprovod(engine::SceneObject* value) { _imageGazoprovod = value; }

  // The pictures in the order they are shown, and the one on show (nullptr before the first deal).
  const std::vector<Gazoprovod*>& random_gaz_list() const { return _randomGazList; }
  const Gazoprovod* target_gazoprovod() const { return _targetGazoprovod; }
  // The answer buttons in the order of the scene.
  const std::vector<GazoprovodButtonController*>& knopki() const { return _knopki; }
  // The button of that number, or nullptr.
  GazoprovodButtonController* knopka(int index) const;

  static void reflect(engine::TypeBuilder<GazoprovodGameController>& t);
  // The buttons with their back images, clips, captions and calls, the picture and its label, and
  // pictures the game can show apart and win.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // Finds the buttons.
  void Prepare() override;
  // The digit keys (the first one pressed this frame wins); a list with no picture ends at once.
  void UpdateGame() override;

 private:
  void SetInterface();
  // The back image of button b on show, or nullptr.
  engine::SceneObject* back_image(const GazoprovodButtonController& b) const;

  std::vector<Gazoprovod> _gazoprovodList;
  engine::SceneObject* _imageGazoprovod = nullptr;
  engine::SceneObject* _nomerGO = nullptr;
  // The progress line: {n} is the picture's number in the order shown, {vsego} their count.
  std::string _textNomer = kTextNomer;
  Gazoprovod* _targetGazoprovod = nullptr;
  int _tekNomer = -1;
  std::vector<Gazoprovod*> _randomGazList;
  std::vector<GazoprovodButtonController*> _knopki;
};

}  // namespace vetrik
