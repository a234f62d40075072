#pragma once
// The numbers game: the numbers of the list are laid at random on the tiles (the active objects
// tagged "ChisloGameImage"), and the player taps the tiles in the order of their numbers' rank. A
// right tap turns the tile green; a tap on any other tile is a mistake, and the first mistake
// restarts the game with a new layout. The last tile tapped in order wins.
//
// A tile carries a ChisloImageController, a BoxCollider and its own Image; its first child an Image
// with an Animation holding "NePravOtvet2" (the wrong tap), its second child the Image that shows the
// number's picture.
//
// Keys: the arrows move a frame (_ramkaGO) from tile to tile, also while a tap's reaction plays;
// Return or Space picks the tile under it, as a tap does, once the game takes input.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/choice/chislo.h"
#include "games/common/game_controller.h"
#include "games/common/key_focus.h"

namespace engine {
class Animation;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ChisloImageController;
class ContractReport;

class ChislaGameController : public GameController {
 public:
  // The longest the game waits for the reaction a tap plays, before it goes on.
  static constexpr float kLongestReaction = 3.0f;
  static constexpr int kKolvoOshibok = 1;
  static constexpr const char* kTag = "ChisloGameImage";
  static constexpr const char* kClipNePrav = "NePravOtvet2";

  using GameController::WaitForAnimation;

  // One mistake allowed, whatever the scene holds; then a new layout.
  void InitForStartGame() override;
  // The frame goes with the board.
  void InitForEndGame() override;
  // A completed tap on tile c, right or wrong.
  void Vybor(bool b, ChisloImageController& c);
  // After a tap: waits for the tile's clip, then ends the game once the last tile is found, or
  // restarts it after the mistake.
  engine::Routine WaitForAnimation(engine::Animation* animation, bool estPrav) override;

  // A found tile's colour (the palette's "found", tundra green).
  engine::Color ColorPrav() const { return _colorPrav; }
  const std::vector<Chislo*>& random_chisla() const { return _randomChisla; }
  const std::vector<engine::SceneObject*>& chisla_image() const { return _chislaImage; }
  // The tile under the key frame, or nullptr while the frame is not shown.
  engine::SceneObject* tile_under_frame() const { return _focus.Focused(); }

  static void reflect(engine::TypeBuilder<ChislaGameController>& t);
  // The tiles with their parts, and numbers that fill the tiles with the ranks 0 to t - 1 once each.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // The keys.
  void UpdateGame() override;

 private:
  void SetInterface();

  std::vector<Chislo> _chisla;
  std::vector<Chislo*> _randomChisla;
  std::vector<engine::SceneObject*> _chislaImage;
  engine::Color _colorPrav{0.612f, 0.8f, 0.396f, 1.0f};
  engine::SceneObject* _ramkaGO = nullptr;
  KeyFocus _focus;
};

}  // namespace vetrik
