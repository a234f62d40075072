#pragma once
// The quiz: every question of the list once, in random order, each with its answers shuffled; the
// player picks one of four answer slots by tapping it or with the keys 1 to 4. A right answer moves
// on to the next question, a wrong one counts a mistake and leaves the question open. Three
// mistakes restart the game; the last question answered right ends it.
//
// Slot k shows answer k of the question on show; its back image is the active object
// "OtvetBackImage" + (k + 1), with the clips "PravOtvet" and "NePravOtvet".
//
// Beside the board Vetrik thinks while a question is open ("Thinking") and cheers after a right
// answer ("Cheering"), when his praise bubble pops up ("Pohvala") with one of the praise lines in its
// label "Text". A label counts the questions: «Вопрос 3 из 7».
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/choice/vopros.h"
#include "games/common/game_controller.h"

namespace engine {
class Animation;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;

class ViktorinaController : public GameController {
 public:
  // The longest the game waits for the reaction a tap plays, before it goes on.
  static constexpr float kLongestReaction = 3.0f;
  static constexpr int kKolvoOshibok = 3;
  static constexpr int kSlots = 4;

  using GameController::WaitForAnimation;

  // Deals a new game: three mistakes allowed, a new question order, answers shuffled.
  void InitForStartGame() override;

  // Shows question i of the order drawn.
  void SetVoprosText(int i);
  // The player chooses answer slot i (0 to 3). Ignored while the input is blocked or a reaction
  // plays, and for a slot without an answer or with an empty one.
  void VyborOtveta(int i);
  // After a choice: waits for the slot's clip, then moves on, stays, ends or restarts.
  engine::Routine WaitForAnimation(engine::Animation* animation, bool estPrav) override;

  // The questions in the order they are asked, and the one on show (nullptr before the first deal).
  const std::vector<Vopros*>& voprosy_random() const { return _voprosyRandom; }
  const Vopros* tek_vopros() const { return _tekVopros; }

  static constexpr const char* kClipThinking = "Thinking";
  static constexpr const char* kClipCheering = "Cheering";
  static constexpr const char* kClipPohvala = "Pohvala";
  static constexpr const char* kTextNomerVoprosa = "Вопрос {n} из {vsego}";
  static constexpr const char* kPohvalaText = "Text";

  static void reflect(engine::TypeBuilder<ViktorinaController>& t);
  // The back images and their clips, the labels, and questions the game can show and win.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // The keys 1 to 4 (the first one pressed this frame wins).
  void UpdateGame() override;

 private:
  void SetRandomVoprosy();
  // Vetrik cheers and says a praise line, never the same one twice in a row.
  void Pohvala();

  std::vector<Vopros> _voprosy;
  engine::SceneObject* _voprosGO = nullptr;
  std::vector<engine::SceneObject*> _otvetyGO;
  engine::SceneObject* _nomerVoprosaGO = nullptr;
  // The progress line: {n} is the question's number in the order asked, {vsego} their count.
  std::string _textNomerVoprosa = kTextNomerVoprosa;
  engine::SceneObject* _vetrikGO = nullptr;
  engine::SceneObject* _pohvalaGO = nullptr;
  std::vector<std::string> _pohvaly;
  int _lastPohvala = -1;
  Vopros* _tekVopros = nullptr;
  std::vector<Vopros*> _voprosyRandom;
};

}  // namespace vetrik
