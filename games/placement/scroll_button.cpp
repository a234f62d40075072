/*
 * Scrolls the puzzle's list a small step each frame while the button or an arrow key is held. A
 * press on the button sets _press, update() keeps stepping until the release, and both ways end in
 * ScrollPanel, which turns units into the view's normalized position. start() has to find the game
 * first: until then blocked() stops everything.
 */
#include "games/placement/scroll_button.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/ui/scroll_view.h"
#include "games/placement/puzzle_game_controller.h"

namespace vetrik {

void ScrollButton::start() {
  _puzzleGameCtrl = GameController::InScene<PuzzleGameController>(scene(), PuzzleGameController::kName);
  _scrollPanel = _scrollRect ? _scrollRect->object().find_child(PuzzleGameController::kScrollPanel) : nullptr;
}

// A game that was not found counts as blocked, which is why the callers use _puzzleGameCtrl
// without a test of their own.
bool ScrollButton::blocked() const { return !_puzzleGameCtrl || !_puzzleGameCtrl->InputFree(); }

void ScrollButton::on_pointer_down(engine::Vec2) {
  if (blocked()) return;
  _press = true;
  _puzzleGameCtrl->PlaySound(0);
}

void ScrollButton::update() {
  if (blocked()) {
    // A press does not outlive a block: the child has to press again.
    _press = false;
    return;
  }
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  using engine::Key;
  if (input->key_pressed(Key::Down) || input->key_pressed(Key::Up))
    _puzzleGameCtrl->PlaySound(0);
  else if (input->key_held(Key::Up))
    ScrollPanel(true);
  else if (input->key_held(Key::Down))
    ScrollPanel(false);
  else if (input->key_released(Key::Down) || input->key_released(Key::Up))
    _puzzleGameCtrl->PlaySound(1);
  if (!_press) return;
  if (input->pointer_up()) {
    _puzzleGameCtrl->PlaySound(1);
    _press = false;
  } else {
    ScrollPanel(_estUp);
  }
}

void ScrollButton::ScrollPanel(bool estUp) {
  if (!_scrollRect || !_scrollPanel) return;
  const float k = _scrollPanel->rect_size().y;
  const float v = _scrollRect->viewport().rect_size().y;
  const float y = _scrollPanel->local_position().y;
  // A list that fits its view has nothing to scroll, and k equal to v would divide by zero below.
  if (k <= v) return;
  // With content of 1000 units in a view of 400, 600 are hidden, so a step is 6 / 600 = 0.01.
  const float step = kShag / (k - v);
  const float position = _scrollRect->vertical_normalized_position();
  if (estUp && y > v / 2 - k / 2)
    _scrollRect->set_vertical_normalized_position(position + step);
  else if (!estUp && y < k / 2 - v / 2)
    _scrollRect->set_vertical_normalized_position(position - step);
}

void ScrollButton::reflect(engine::TypeBuilder<ScrollButton>& t) {
  t.field("_scrollRect", &ScrollButton::_scrollRect).field("_estUp", &ScrollButton::_estUp, false);
}

}  // namespace vetrik
