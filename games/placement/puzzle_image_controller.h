#pragma once
// One piece of the picture puzzle (tagged "PuzzleImage"), made by the game when it cuts the picture:
// a UI image showing the piece's region of the picture and a box collider of its size. It reads the
// pointer itself. In the list (a child of the list's content "ScrollPanel") a press inside the list
// area picks it up and carries it out onto the board; loose on the board it can be picked up and
// dropped again any number of times. Dropped less than 60 units from its place on each axis it snaps
// onto it and stays: counted, its collider of no size, drawn under the loose pieces. Dropped
// elsewhere it is kept inside the play field, or goes back to its slot in the list when the pointer
// is over the list. A drag the input is taken from (a pause) is dropped back at once.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"
#include "games/common/drag_drop.h"
#include "games/placement/puzzle.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace vetrik {

class PuzzleGameController;

class PuzzleImageController : public engine::Component {
 public:
  static constexpr const char* kTag = "PuzzleImage";
  // How near its place, on each axis, a dropped piece snaps onto it.
  static constexpr float kNear = 60;
  // How far a piece dropped back may lie beyond the frame's left, bottom and top edges, and short
  // of the list's left edge.
  static constexpr float kMarginLeft = 50;
  static constexpr float kMarginBottom = 50;
  static constexpr float kMarginTop = 80;
  static constexpr float kMarginList = 50;
  // A piece leaving the list adds this to CountNeVSpiske, one coming back takes it away.
  static constexpr float kNeVSpiskeStep = 0.2f;

  // The game sets a new piece up: its record, the game panel (its parent on the board), the list
  // area "PuzzlePanel" and the frame "PuzzleImage".
  void Set(PuzzleGameController& game, engine::SceneObject& gamePanel, engine::SceneObject& puzzlePanel,
           engine::SceneObject& frame, const vetrik::Puzzle& puzzle);

  const vetrik::Puzzle& Puzzle() const { return _puzzle; }
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }
  // On its place, counted.
  bool EstPrav() const { return _estPrav; }
  engine::SceneObject* ParentGameObject() const { return _parentGameObject; }
  engine::SceneObject* PuzzlePlaceGO() const { return _puzzlePlaceGameObject; }
  engine::SceneObject* PuzzleImageObject() const { return _puzzleImageObject; }
  // In the list, a child of its content.
  bool EstVSpiske() const { return _estVSpiske; }
  static float CountNeVSpiske() { return _countNeVSpiske; }
  // The list always takes the pointer.
  static bool MouseInScroll() { return true; }
  // Being carried by the pointer.
  bool Carried() const { return _targetCollider != nullptr; }
  // The centre of its place in the world.
  engine::Vec2 place_world() const;

  void update() override;

  // What a pickup does, by the pointer or the keys: out of the list (or off the board) onto the top
  // of the board, the list closing its gap.
  void Lift();
  // Onto its place for good: exactly there, counted, no longer pressed, under the loose pieces.
  void Place();
  // Back into the list, at its slot in the shuffled order.
  void ReturnToList();
  // A drag that ends away from its place: kept inside the play field, or back into the list when the
  // pointer is over the list area.
  void DropBack();

  static void reflect(engine::TypeBuilder<PuzzleImageController>& t);

 private:
  void LeaveList();
  engine::Collider* own_collider() const;

  vetrik::Puzzle _puzzle;
  bool _estVybran = false;
  bool _estPrav = false;
  engine::SceneObject* _parentGameObject = nullptr;
  engine::SceneObject* _puzzlePlaceGameObject = nullptr;
  engine::SceneObject* _puzzleImageObject = nullptr;
  engine::SceneObject* _scrollPanel = nullptr;
  PuzzleGameController* _puzzleGameCtrl = nullptr;
  bool _estVSpiske = true;
  engine::Vec2 _touchPos{};
  const engine::Collider* _targetCollider = nullptr;
  DragDrop _drag{_targetCollider};

  static inline float _countNeVSpiske = 1;
};

}  // namespace vetrik
