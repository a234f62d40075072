#include "games/placement/puzzle_image_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/box_collider.h"
#include "games/common/pointer.h"
#include "games/placement/puzzle_game_controller.h"

namespace vetrik {

namespace {

// A rect of `o` in the space of `space`'s children.
engine::Rect rect_in(const engine::SceneObject& o, const engine::SceneObject& space) {
  return engine::transformed_bounds(space.world_matrix().inverse() * o.world_matrix(), o.local_rect());
}

}  // namespace

void PuzzleImageController::Set(PuzzleGameController& game, engine::SceneObject& gamePanel,
                                engine::SceneObject& puzzlePanel, engine::SceneObject& frame,
                                const vetrik::Puzzle& puzzle) {
  _puzzleGameCtrl = &game;
  _parentGameObject = &gamePanel;
  _puzzlePlaceGameObject = &puzzlePanel;
  _puzzleImageObject = &frame;
  _scrollPanel = puzzlePanel.find_child(PuzzleGameController::kScrollPanel);
  _puzzle = puzzle;
  _estVSpiske = true;
  _estPrav = false;
  // Carried over the list and the other pieces, under the key frame and the full picture.
  _drag.CarryUnder(&gamePanel, game.Ramka());
}

engine::Collider* PuzzleImageController::own_collider() const { return object().get_component<engine::BoxCollider>(); }

engine::Vec2 PuzzleImageController::place_world() const {
  return _parentGameObject ? _parentGameObject->transform_point({_puzzle.xPos(), _puzzle.yPos()})
                           : engine::Vec2{_puzzle.xPos(), _puzzle.yPos()};
}

// A press and its release may come in one frame: the piece never left the list then, and stays in
// it. A piece the keys carry reads no pointer; a pause, the rules or the full picture taking the
// input drop a drag back at once.
void PuzzleImageController::update() {
  PuzzleGameController* game = _puzzleGameCtrl;
  const auto* input = engine().find_service<engine::Input>();
  if (!game || !input || !_parentGameObject || !_puzzlePlaceGameObject) return;
  _touchPos = pointer_world(*this, *input);
  if (!game->InputFree() || game->FullImageShown() || game->KeyPiece() == this) {
    if (Carried()) DropBack();
    return;
  }
  if (_estPrav) return;
  // In the list only a press inside its area counts: a piece scrolled out of view is not there.
  if (_estVSpiske && !Carried() && !DragDrop::Holds(*_puzzlePlaceGameObject, _touchPos)) return;
  switch (_drag.Read(*this, *input, own_collider())) {
    case DragDrop::Event::PickedUp:
      _estVybran = false;
      game->PlaySound(0);
      break;
    case DragDrop::Event::Carried:
      if (_estVSpiske) LeaveList();
      break;
    case DragDrop::Event::Dropped: {
      if (input->pointer_down()) {
        _estVybran = false;
        game->PlaySound(0);
      }
      game->PlaySound(1);
      if (_estVSpiske) {
        ReturnToList();
        break;
      }
      const engine::Vec2 scale = _parentGameObject->lossy_scale();
      if (DragDrop::SnapOnto(object(), place_world(), {kNear * std::abs(scale.x), kNear * std::abs(scale.y)}))
        Place();
      else
        DropBack();
      break;
    }
    case DragDrop::Event::None: break;
  }
}

void PuzzleImageController::Lift() {
  _drag.Lift(object());
  if (_estVSpiske) LeaveList();
}

void PuzzleImageController::LeaveList() {
  _estVSpiske = false;
  _countNeVSpiske += kNeVSpiskeStep;
  if (_puzzleGameCtrl) {
    _puzzleGameCtrl->setScreenSettings();
    _puzzleGameCtrl->PiecesChanged();
  }
}

void PuzzleImageController::Place() {
  _drag.Release();
  object().set_local_position({_puzzle.xPos(), _puzzle.yPos()});
  if (auto* box = object().get_component<engine::BoxCollider>()) box->set_size({0, 0});
  // On its place it is part of the picture, with no line round it.
  if (engine::SceneObject* kontur = object().find_child(PuzzleGameController::kKontur)) kontur->set_active(false);
  if (_puzzleImageObject && _puzzleImageObject->parent() == object().parent())
    object().set_sibling_index(_puzzleImageObject->sibling_index() + 1);
  _estPrav = true;
  if (_puzzleGameCtrl) {
    _puzzleGameCtrl->EndGameCount(_puzzleGameCtrl->EndGameCount() + 1);
    _puzzleGameCtrl->PiecesChanged();
  }
}

void PuzzleImageController::ReturnToList() {
  _drag.Release();
  if (_scrollPanel) object().set_parent(_scrollPanel, true);
  _estVSpiske = true;
  _countNeVSpiske -= kNeVSpiskeStep;
  if (_puzzleGameCtrl) {
    _puzzleGameCtrl->setScreenSettings();
    _puzzleGameCtrl->PiecesChanged();
  }
}

// The play field, in the game panel's space: from 50 units left of the frame to 50 units short of
// the list's content, from 50 below the frame to 80 above it. The edges are taken in that order, so a
// field narrower than the piece keeps it short of the list.
void PuzzleImageController::DropBack() {
  _drag.Release();
  engine::SceneObject& o = object();
  if (_puzzleImageObject && _parentGameObject && o.parent() == _parentGameObject) {
    const engine::Rect frame = rect_in(*_puzzleImageObject, *_parentGameObject);
    const float half_w = o.rect_size().x / 2, half_h = o.rect_size().y / 2;
    engine::Vec2 p = o.local_position();
    if (p.x - half_w < frame.x - kMarginLeft) p.x = frame.x - kMarginLeft + half_w;
    if (_scrollPanel) {
      const float list_left = rect_in(*_scrollPanel, *_parentGameObject).x;
      if (p.x + half_w > list_left - kMarginList) p.x = list_left - kMarginList - half_w;
    }
    if (p.y - half_h < frame.y - kMarginBottom) p.y = frame.y - kMarginBottom + half_h;
    if (p.y + half_h > frame.y + frame.h + kMarginTop) p.y = frame.y + frame.h + kMarginTop - half_h;
    o.set_local_position(p);
    o.set_local_z(0);
  }
  if (_puzzlePlaceGameObject && DragDrop::Holds(*_puzzlePlaceGameObject, _touchPos)) ReturnToList();
}

void PuzzleImageController::reflect(engine::TypeBuilder<PuzzleImageController>& t) {
  t.field("_puzzle", &PuzzleImageController::_puzzle)
      .field("_estVybran", &PuzzleImageController::_estVybran)
      .field("_estPrav", &PuzzleImageController::_estPrav)
      .field("_estVSpiske", &PuzzleImageController::_estVSpiske)
      .field("_parentGameObject", &PuzzleImageController::_parentGameObject)
      .field("_puzzlePlaceGameObject", &PuzzleImageController::_puzzlePlaceGameObject)
      .field("_puzzleImageObject", &PuzzleImageController::_puzzleImageObject);
}

}  // namespace vetrik
