/*
 * Moves a keyboard highlight over a list of scene objects and reports the one the player acts on.
 * Set loads the list and starts hidden; Read then turns a frame's keys into a first showing, a
 * move through Nearest, or an act. An index of -1 means hidden, and the other methods go through
 * Focused to get the item.
 */
#include "games/common/key_focus.h"

#include <cmath>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/io/input.h"

namespace vetrik {

void KeyFocus::Set(std::vector<engine::SceneObject*> items, engine::SceneObject* frame, int first) {
  _items = std::move(items);
  _frame = frame;
  _first = first;
  Hide();
}

engine::SceneObject* KeyFocus::Focused() const {
  return _index < 0 || _index >= static_cast<int>(_items.size()) ? nullptr : _items[static_cast<std::size_t>(_index)];
}

void KeyFocus::Hide() {
  _index = -1;
  if (_frame) _frame->set_active(false);
}

void KeyFocus::Put(engine::SceneObject* item) {
  for (std::size_t i = 0; i < _items.size(); ++i)
    if (item && _items[i] == item) {
      Show(static_cast<int>(i));
      return;
    }
}

void KeyFocus::Show(int index) {
  _index = index;
  if (_frame) _frame->set_active(true);
  Follow();
}

void KeyFocus::Follow() {
  engine::SceneObject* item = Focused();
  if (!_frame || !item) return;
  _frame->set_world_position(item->world_position());
  if (_fit) _frame->set_rect_size(item->rect_size() + engine::Vec2{_margin, _margin});
}

KeyFocus::Step KeyFocus::Read(const engine::Input& input) {
  Step step;
  if (_items.empty()) return step;
  float dx = 0, dy = 0;
  if (input.key_pressed(engine::Key::Left))
    dx = -1;
  else if (input.key_pressed(engine::Key::Right))
    dx = 1;
  else if (input.key_pressed(engine::Key::Up))
    dy = 1;
  else if (input.key_pressed(engine::Key::Down))
    dy = -1;
  const bool arrow = dx != 0 || dy != 0;
  // An arrow pressed in the same frame as Return or Space wins, and the act is dropped.
  const bool act = !arrow && (input.key_pressed(engine::Key::Return) || input.key_pressed(engine::Key::Space));
  if (!arrow && !act) {
    Follow();
    return step;
  }
  // While the frame is hidden, Return or Space only shows it and acts on nothing. With
  // _moveOnFirstKey, an arrow goes on to move from the item just shown.
  if (!Focused()) {
    Show(_first < static_cast<int>(_items.size()) ? _first : 0);
    step.moved = true;
    if (!arrow || !_moveOnFirstKey) return step;
  }
  if (act) {
    step.act = Focused();
    Follow();
    return step;
  }
  if (const int next = Nearest(dx, dy); next >= 0) {
    Show(next);
    step.moved = true;
  } else {
    Follow();
  }
  return step;
}

// Scores each item by its distance along the arrow plus twice its sideways offset; the lowest
// wins, and a tie keeps the earlier item. For Right from (0, 0), an item at (100, 0) scores 100
// and beats one at (60, 30), which scores 60 + 2 * 30 = 120.
int KeyFocus::Nearest(float dx, float dy) const {
  const engine::SceneObject* from_item = Focused();
  if (!from_item) return -1;
  const engine::Vec2 from = from_item->world_position();
  int best_index = -1;
  float best = 0;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (!_items[i] || _items[i] == from_item) continue;
    const engine::Vec2 to = _items[i]->world_position();
    const float along = (to.x - from.x) * dx + (to.y - from.y) * dy;
    const float across = std::abs((to.x - from.x) * dy - (to.y - from.y) * dx);
    if (along < 1) continue;
    const float score = along + 2 * across;
    if (best_index < 0 || score < best) {
      best = score;
      best_index = static_cast<int>(i);
    }
  }
  return best_index;
}

}  // namespace vetrik
