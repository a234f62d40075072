#pragma once
// The gas path: picture tiles of the gas's journey are dragged onto numbered places, each picture
// onto its own place. The controller is on the panel's object "PutGazaGame"; it deals the records
// of _putGazaImagesList at random onto the tiles of _putGazaImagesGOList (PutGazaImageController)
// and judges the board each time its last free place is filled: every tile on its own place wins,
// otherwise one mistake is counted (the tiles off their place flash red) and the player may
// rearrange. Three mistakes restart. A board judged wrong and filled again as it was is not judged
// twice: a tile lifted and put back where it lay is no new try.
//
// Keys: the arrows move a frame (_ramkaGO) over the tiles, Return or Space takes up the tile under
// it; then the arrows move it over the places and Return or Space puts it down, landing as a drop
// does (on an occupied place it flies home).
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/common/game_controller.h"
#include "games/common/key_focus.h"
#include "games/placement/put_gaza_image.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace vetrik {

class PutGazaImageController;

class PutGazaGameController : public GameController {
 public:
  static constexpr const char* kName = "PutGazaGame";
  static constexpr int kKolvoOshibok = 3;
  // From the full board to its outcome: the wrong tiles' flash ends within it.
  static constexpr float kProverkaTime = 1.0f;
  // The key frame's margin around the tile or place it is on.
  static constexpr float kRamkaMargin = 24.0f;

  using GameController::WaitForAnimation;

  // Three mistakes allowed, then the deal.
  void InitForStartGame() override;
  // The frame goes with the board.
  void InitForEndGame() override;
  // The deal: every tile home, a record drawn at random for each, and where its place stands.
  void SetInterface();
  // After a tile has landed or left: the check, once every place holds a tile.
  void ProverkaDoski();
  // The check: the win a second after a right board, else a mistake, and a second later the
  // restart at the limit or the board free again.
  engine::Routine WaitForAnimation() override;
  // Effect 0 a tile taken up, 1 a tile landing on a place, 2 a wrong board.
  int sounds_used() const override { return 3; }

  // Places occupied; tiles on their own place.
  int CountVybran() const { return _countVybran; }
  void CountVybran(int value) { _countVybran = value; }
  int EndGameCount() const { return _endGame; }
  void EndGameCount(int value) { _endGame = value; }
  const std::vector<engine::SceneObject*>& PutGazaPlacesGOList() const { return _putGazaPlacesGOList; }
  const std::vector<engine::SceneObject*>& PutGazaImagesGOList() const { return _putGazaImagesGOList; }
  const std::vector<PutGazaImage*>& RandomPutGazaImagesList() const { return _randomPutGazaImagesList; }
  // The plates' colour once the whole way is right (the palette's "found", tundra green).
  engine::Color ColorPrav() const { return _colorPrav; }
  // The tile or place under the key frame, or nullptr while it is hidden; the tile the keys carry.
  engine::SceneObject* under_frame() const { return _focus.Focused(); }
  PutGazaImageController* key_tile() const { return _keyTile; }

  static void reflect(engine::TypeBuilder<PutGazaGameController>& t);
  // The tiles and places with their parts, and content that could not be won or told apart:
  // numbers that do not match the places one to one, pictures or captions alike, a caption too
  // long for its tile, tiles or places out of reach or covering each other.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // The keys.
  void UpdateGame() override;

 private:
  PutGazaImageController* tile(std::size_t k) const;
  // The frame over the tiles, on that one (hidden for none).
  void frame_on_tiles(engine::SceneObject* on);
  void take_up(engine::SceneObject& chosen);
  // Each tile's place (its number in the list, -1 for none) into _arrangement.
  void note_arrangement();

  std::vector<engine::SceneObject*> _putGazaPlacesGOList;
  std::vector<engine::SceneObject*> _putGazaImagesGOList;
  std::vector<PutGazaImage> _putGazaImagesList;
  std::vector<PutGazaImage*> _randomPutGazaImagesList;
  int _endGame = 0;
  int _countVybran = 0;
  engine::Color _colorPrav{0.612f, 0.8f, 0.396f, 1.0f};
  engine::SceneObject* _ramkaGO = nullptr;
  KeyFocus _focus;
  PutGazaImageController* _keyTile = nullptr;
  std::vector<int> _arrangement;
  std::vector<int> _lastNePrav;
};

}  // namespace vetrik
