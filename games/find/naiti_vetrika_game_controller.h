#pragma once
// Find Vetrik under the snow: a row of snow heaps hides Vetrik, other creatures of the north and
// empty places, shuffled anew each run. The player has three taps to find him: his heap wins at
// once, a creature's heap shows the creature, an empty heap blows away; after three taps without
// him his heap blows away to show him for a second, and the game restarts. The controller is on the panel's object "NaitiVetrikaGamePanel"; it lays the
// records of _snegList under the heaps (SnegImageController, tagged "SnegImage"), which read the
// pointer themselves and hand their taps to Vybor.
//
// Keys: the arrows move a frame (_ramkaGO) from heap to heap, Return or Space opens the heap under it.
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/find/sneg.h"
#include "games/common/game_controller.h"
#include "games/common/key_focus.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace vetrik {

class SnegImageController;

class NaitiVetrikaGameController : public GameController {
 public:
  static constexpr const char* kName = "NaitiVetrikaGamePanel";
  static constexpr int kKolvoNagatii = 3;
  static constexpr const char* kClipEndPersona = "EndAnimPersona";
  // A lost round shows Vetrik on his blown-away heap this long before the game closes.
  static constexpr float kShowVetrikTime = 1.0f;

  // Three taps, counted on the "Нажатия:" panel whatever the scene says, then the layout.
  void InitForStartGame() override;
  // Hides the creatures, shuffles the records and lays them under the heaps.
  void SetInterface();
  // A completed tap on a heap.
  void Vybor(SnegImageController& s);
  using GameController::WaitForAnimation;
  // One second after a counted tap: the win; once the taps are used up, Vetrik shown where he was for
  // a second, then the restart; or play on.
  engine::Routine WaitForAnimation(bool estPrav) override;
  // Blows away the heaps still standing and sends off the creatures.
  void InitForEndGame() override;

  const std::vector<Sneg>& sneg_list() const { return _snegList; }
  const std::vector<engine::SceneObject*>& sneg_images() const { return _snegImages; }
  engine::SceneObject* vetrik() const { return _vetrik; }
  const std::vector<engine::SceneObject*>& persona_images() const { return _personaImage; }
  // The heap under the key frame, or nullptr while the frame is not shown.
  engine::SceneObject* heap_under_cursor() const { return _focus.Focused(); }

  static void reflect(engine::TypeBuilder<NaitiVetrikaGameController>& t);
  // The heaps and their clips, the creatures and their clip, and content the layout cannot lay:
  // other than one Vetrik, more records than heaps, more creatures than heaps. The heaps reachable by
  // a tap (a collider with a size, on the board, none covering another) and by the arrows, more of them
  // than taps; Vetrik and the creatures each listed once and told apart by picture and name; the
  // blow-away over while a lost round shows Vetrik.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // The idle wobble of the heaps once per run, after the rules; then the keys.
  void UpdateGame() override;

 private:
  void handle_keys();
  // His heap blown away and Vetrik standing on it.
  void ShowVetrik();

  std::vector<Sneg> _snegList;
  engine::SceneObject* _vetrik = nullptr;
  std::vector<engine::SceneObject*> _personaImage;
  std::vector<engine::SceneObject*> _snegImages;
  std::vector<Sneg*> _randomSnegList;
  engine::SceneObject* _ramkaGO = nullptr;
  KeyFocus _focus;
};

}  // namespace vetrik
