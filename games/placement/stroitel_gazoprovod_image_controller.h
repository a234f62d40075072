#pragma once
// One tile of the pipeline builder (a UI image with a 2D collider): it always belongs to one place,
// its home, where it lies. Dragged with the pointer and dropped on another place, it swaps homes
// with the tile lying there; dropped anywhere else, or caught by a block of the input while carried,
// it goes back home. Every frame while the game takes input it notes whether it lies on its own
// place, and the tile that finds every tile there starts the win.
//
// Positions (the home, the records' places) are kept in the game panel's own space, so that the
// panel's opening, which grows it after the deal, moves none of them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"
#include "games/common/drag_drop.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;
class StrGazImage;
class StroitelGazoprovodGameController;

class StroitelGazoprovodImageController : public engine::Component {
 public:
  // How far a tile the keys have taken stands out above its place.
  static constexpr float kRaise = 28.0f;

  // The record shown, or nullptr on a tile the deal had none for (it stays still).
  vetrik::StrGazImage* StrGazImage() const { return _strGazImage; }
  void StrGazImage(vetrik::StrGazImage* value) { _strGazImage = value; }
  const std::vector<engine::SceneObject*>& StrGazPlacesGOList() const { return _strGazPlacesGOList; }
  void StrGazPlacesGOList(const std::vector<engine::SceneObject*>& value) { _strGazPlacesGOList = value; }
  const std::vector<engine::SceneObject*>& StrGazImagesGOList() const { return _strGazImagesGOList; }
  void StrGazImagesGOList(const std::vector<engine::SceneObject*>& value) { _strGazImagesGOList = value; }
  // Lies on its own place, counted in the game's EndGameCount.
  bool EstPrav() const { return _estPrav; }
  void EstPrav(bool value) { _estPrav = value; }
  // The last drop landed on a place.
  bool EstVybran() const { return _estVybran; }
  // The home: where the place it belongs to now stands, in the panel's space.
  engine::Vec2 InitialPosition() const { return _initialPosition; }
  void InitialPosition(engine::Vec2 value) { _initialPosition = value; }
  // The home in the world, as the panel stands now.
  engine::Vec2 HomeWorld() const;

  void start() override;
  void update() override;

  // The first tile, in tile order, whose home lies within a unit of (x, y) on both axes (the
  // panel's space), or nullptr.
  engine::SceneObject* getTransformByPosition(float x, float y) const;
  // The swap: the tile whose home is that place goes to this tile's home, and this tile onto the
  // place, its new home. On its own home place nothing changes but the sound.
  void PutOnto(engine::SceneObject& place);
  // Back home (off the pointer and the keys); no longer counted until the tracking finds it there.
  void SendHome();
  // The keys take the tile (it stands out above its place, over the others) or put it back.
  void Raise(bool value);
  bool Raised() const { return _raised; }
  // The pointer carries it.
  bool Carried() const { return _targetCollider != nullptr; }

  static void reflect(engine::TypeBuilder<StroitelGazoprovodImageController>& t);

 private:
  engine::Vec2 on_panel(engine::Vec2 world) const;
  // Step 2 of every frame: whether it lies within a unit of its record's place, counted once.
  void track();
  void pick_up();
  void drop();

  vetrik::StrGazImage* _strGazImage = nullptr;
  std::vector<engine::SceneObject*> _strGazPlacesGOList;
  std::vector<engine::SceneObject*> _strGazImagesGOList;
  StroitelGazoprovodGameController* _strGazGameCtrl = nullptr;
  bool _estVybran = false;
  bool _estPrav = false;
  engine::Vec2 _initialPosition{};
  const engine::Collider* _targetCollider = nullptr;
  // The press and the carry; its delta is the pointer minus the tile's position at the press.
  DragDrop _drag{_targetCollider};
  bool _raised = false;
};

}  // namespace vetrik
