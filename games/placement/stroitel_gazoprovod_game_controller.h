#pragma once
// The pipeline builder: pieces of a gas pipeline lie on a row of numbered places in a jumbled order,
// one on each place, and the player swaps them, a tile dragged onto another place trading places
// with the tile there, until every piece lies on its own place and the pipe runs unbroken from the
// gas field to the town. A minute on the shell's clock; mistakes are not counted. The controller is
// on the panel's object "StroitelGazoprovodGame"; it deals the records of _strGazImagesList onto the
// tiles of _strGazImagesGOList (StroitelGazoprovodImageController), tile j onto place j of
// _strGazPlacesGOList (each with a PutGazaPlaceController giving its number). The deal is never the
// finished pipe: a game won before the child has touched it teaches nothing.
//
// Keys: the arrows move a frame (_ramkaGO) over the tiles, Return or Space takes the tile under it
// (it stands out above its place); the arrows move the frame on and Return or Space swaps the two.
// Return on the taken tile puts it back.
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/common/game_controller.h"
#include "games/common/key_focus.h"
#include "games/placement/str_gaz_image.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace vetrik {

class StroitelGazoprovodImageController;

class StroitelGazoprovodGameController : public GameController {
 public:
  static constexpr const char* kName = "StroitelGazoprovodGame";
  static constexpr float kSecVsego = 60;
  // The child of the panel whose lights come on when the pipe is whole, and its clip.
  static constexpr const char* kGorod = "Gorod";
  static constexpr const char* kClipPrav = "PravOtvet";
  // From the finished pipe to the end sequence.
  static constexpr float kPobedaWait = 0.5f;
  // The time a child takes for one swap, by the pointer or the keys: the worst deal of M tiles
  // needs M - 1 swaps, and the clock must leave this long for each.
  static constexpr float kSecondsPerSwap = 6;
  // The key frame's margin around the tile it is on.
  static constexpr float kRamkaMargin = 20.0f;
  // Shuffles drawn before a deal that keeps coming out finished is undone by a swap.
  static constexpr int kShuffles = 8;

  using GameController::WaitForAnimation;

  // A minute on the clock, then the deal.
  void InitForStartGame() override;
  // The frame and the keys' tile go with the board.
  void InitForEndGame() override;
  // The deal: the records in a random order, never the finished one, tile j on place j.
  void SetInterface();
  // The win: the input held at once (the other tiles must not start it again), the town lit, and
  // half a second later the end sequence.
  engine::Routine WaitForAnimation() override;
  // Effect 0 a tile taken, 1 a tile landing on a place.
  int sounds_used() const override { return 2; }

  // Tiles lying on their own place now.
  int EndGameCount() const { return _endGame; }
  void EndGameCount(int value) { _endGame = value; }
  const std::vector<engine::SceneObject*>& StrGazPlacesGOList() const { return _strGazPlacesGOList; }
  const std::vector<engine::SceneObject*>& StrGazImagesGOList() const { return _strGazImagesGOList; }
  const std::vector<StrGazImage>& StrGazImagesList() const { return _strGazImagesList; }
  const std::vector<StrGazImage*>& RandomStrGazImagesList() const { return _randomStrGazImagesList; }
  // The tile lying on that place (its home), or nullptr.
  StroitelGazoprovodImageController* tile_on(const engine::SceneObject* place) const;
  // The place under the key frame, or nullptr while it is hidden; the tile the keys have taken.
  engine::SceneObject* under_frame() const { return _focus.Focused(); }
  StroitelGazoprovodImageController* key_tile() const { return _keyTile; }
  // A tile the pointer takes ends the keys' hold on another.
  void PointerTook(StroitelGazoprovodImageController& tile);

  static void reflect(engine::TypeBuilder<StroitelGazoprovodGameController>& t);
  // The tiles and places with their parts, and content that could not be won, told apart, reached
  // or done in time: numbers not one place for each tile, pictures alike, tiles or places out of
  // reach or over each other, the town's clip outlasting the wait, more tiles than the clock allows.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // The clock, then the keys.
  void UpdateGame() override;

 private:
  StroitelGazoprovodImageController* tile(std::size_t j) const;
  // Every tile on place j would lie on its own place.
  bool finished(const std::vector<StrGazImage*>& order) const;
  void drop_key_tile();

  std::vector<engine::SceneObject*> _strGazPlacesGOList;
  std::vector<engine::SceneObject*> _strGazImagesGOList;
  std::vector<StrGazImage> _strGazImagesList;
  std::vector<StrGazImage*> _randomStrGazImagesList;
  int _endGame = 0;
  engine::SceneObject* _ramkaGO = nullptr;
  KeyFocus _focus;
  StroitelGazoprovodImageController* _keyTile = nullptr;
  bool _pobeda = false;
};

}  // namespace vetrik
