#pragma once
// The keyboard focus over a game's items: a frame shown on one item once a key is used (so a
// pointer player never sees it), moved by the arrows to the nearest item that way on the screen,
// and Return or Space to act on the item under it. At a board's edge the frame stays.
#include <vector>

namespace engine {
class Input;
class SceneObject;
}  // namespace engine

namespace vetrik {

class KeyFocus {
 public:
  struct Step {
    bool moved = false;                  // the frame was shown or moved in this frame
    engine::SceneObject* act = nullptr;  // Return or Space on this item
  };

  // The items the frame moves over, the frame and the item a first key shows it on. A game whose
  // items stand in columns may let the first arrow also move (Right then shows the right column).
  void Set(std::vector<engine::SceneObject*> items, engine::SceneObject* frame, int first = 0);
  void MoveOnFirstKey(bool value) { _moveOnFirstKey = value; }
  // The frame takes the item's size grown by this margin on every side; without it, its own.
  void FitFrame(float margin) { _fit = true, _margin = margin; }

  // This frame's arrows, Return and Space. A key while the frame is hidden shows it.
  Step Read(const engine::Input& input);
  // The item under the frame, or nullptr while it is hidden.
  engine::SceneObject* Focused() const;
  int Index() const { return _index; }
  // The frame shown on that item, for a game that refuses a move the arrows made (nothing when the
  // item is not one of the items).
  void Put(engine::SceneObject* item);
  void Hide();
  // Keeps the frame on its item as the item moves.
  void Follow();

 private:
  void Show(int index);
  // The nearest item that way from the focused one, favouring items straight along the way; -1
  // when there is none.
  int Nearest(float dx, float dy) const;

  std::vector<engine::SceneObject*> _items;
  engine::SceneObject* _frame = nullptr;
  int _first = 0;
  int _index = -1;
  bool _moveOnFirstKey = false;
  bool _fit = false;
  float _margin = 0;
};

}  // namespace vetrik
