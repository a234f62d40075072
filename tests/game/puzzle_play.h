#pragma once
// The picture puzzle played as a child plays it, through the headless harness, once its level has
// brought it up (level3_play.h): a piece in view in the list dragged onto its place, the list
// scrolled when none is in view, until the picture is whole; or the same with the keys alone. Each
// step says whether it worked; it never fails a test by itself.
#include <vector>

#include "engine/io/key.h"
#include "game/panel_play.h"
#include "games/placement/puzzle_game_controller.h"
#include "games/placement/puzzle_image_controller.h"

namespace puzzle_play {

inline constexpr const char* kGame = "/PuzzleGamePanel";

inline vetrik::PuzzleGameController& game(engine::Harness& h) { return *h.component<vetrik::PuzzleGameController>(kGame); }
inline vetrik::PuzzleImageController* piece(engine::SceneObject* o) {
  return o ? o->get_component<vetrik::PuzzleImageController>() : nullptr;
}
// The place of a piece in the frame.
inline engine::SceneObject* place_of(engine::Harness& h, const vetrik::PuzzleImageController& p) {
  const auto& places = game(h).places();
  const auto i = static_cast<std::size_t>(p.Puzzle().Index() - 1);
  return i < places.size() ? places[i] : nullptr;
}

// Whether the piece in the list shows whole between the list's edges.
inline bool in_view(engine::Harness& h, const engine::SceneObject& o) {
  const engine::SceneObject& list = *game(h).PuzzlePanel();
  const float top = list.world_position().y + list.rect_size().y / 2;
  const float bottom = list.world_position().y - list.rect_size().y / 2;
  return o.world_position().y + o.rect_size().y / 2 <= top + 0.5f && o.world_position().y - o.rect_size().y / 2 >= bottom - 0.5f;
}
// The pieces in the list from its top down, and those of them in view.
inline std::vector<engine::SceneObject*> in_list(engine::Harness& h) {
  std::vector<engine::SceneObject*> out;
  const auto& order = game(h).RandomPuzzleSprites();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (piece(*it) && piece(*it)->EstVSpiske()) out.push_back(*it);
  return out;
}
inline engine::SceneObject* top_in_view(engine::Harness& h) {
  for (engine::SceneObject* o : in_list(h))
    if (in_view(h, *o)) return o;
  return nullptr;
}

// A drag of the piece, from where the pointer takes it (an offset from its centre), to a point:
// down, two moves, up, a frame each.
inline void drag_to(engine::Harness& h, engine::SceneObject& o, engine::Vec2 to, engine::Vec2 taken_at = {}) {
  panel_play::drag(h, o.world_position() + taken_at, [to, taken_at] { return to + taken_at; });
}
// The piece dragged onto its place; true once it is on it.
inline bool place(engine::Harness& h, engine::SceneObject& o) {
  engine::SceneObject* at = place_of(h, *piece(&o));
  if (!at) return false;
  drag_to(h, o, at->world_position());
  return piece(&o)->EstPrav();
}

// The down button held until a piece comes into view, or the list's end.
inline bool scroll_to_a_piece(engine::Harness& h, int max_frames = 60 * 30) {
  engine::SceneObject* down = h.find(std::string(kGame) + "/ScrollDown");
  if (!down) return false;
  h.pointer_down(engine::Harness::centre_of(*down));
  bool seen = false;
  for (int f = 0; f < max_frames && !(seen = top_in_view(h) != nullptr); ++f) h.step();
  h.pointer_up(engine::Harness::centre_of(*down));
  h.step();
  return seen;
}

// Every piece onto its place by the pointer, the top one in view each time; true once the game has
// ended with the win.
inline bool win(engine::Harness& h) {
  for (int k = 0; k < 64 && !in_list(h).empty(); ++k) {
    engine::SceneObject* o = top_in_view(h);
    if (!o && !scroll_to_a_piece(h)) return false;
    if (!o) o = top_in_view(h);
    if (!o || !place(h, *o)) return false;
  }
  return panel_play::step_until(h, [&] { return !panel_play::active(h, kGame); }, 300);
}

// With the keys alone: the frame walked onto the top piece of the list, Return, the arrows to its
// place, Return; true once every piece is on its place.
inline bool win_with_keys(engine::Harness& h) {
  vetrik::PuzzleGameController& g = game(h);
  for (int k = 0; k < 64 && !in_list(h).empty(); ++k) {
    if (!g.focused()) h.press_key(engine::Key::Down);
    // The frame comes on the list's top piece in view; Up walks it up the list to the first.
    for (int up = 0; up < 40 && g.focused() != in_list(h).front(); ++up) h.press_key(engine::Key::Up);
    vetrik::PuzzleImageController* p = piece(g.focused());
    if (!p || !p->EstVSpiske()) return false;
    h.press_key(engine::Key::Return);
    if (g.KeyPiece() != p) return false;
    engine::SceneObject* target = place_of(h, *p);
    for (int step = 0; step < 40 && g.focused() != target; ++step) {
      const engine::Vec2 d = target->world_position() - g.focused()->world_position();
      if (std::abs(d.x) >= std::abs(d.y))
        h.press_key(d.x > 0 ? engine::Key::Right : engine::Key::Left);
      else
        h.press_key(d.y > 0 ? engine::Key::Up : engine::Key::Down);
    }
    h.press_key(engine::Key::Return);
    if (!p->EstPrav()) return false;
  }
  return panel_play::step_until(h, [&] { return !panel_play::active(h, kGame); }, 300);
}

}  // namespace puzzle_play
