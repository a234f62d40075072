#pragma once
// The gas path played as a child plays it, through the headless harness, once level 3 has brought it
// up (level3_play.h): each picture dragged onto a place by what it shows, a wrong way laid out, the
// right way by drags or with the keys alone. Each step says whether it worked; it never fails a test
// by itself.
#include <vector>

#include "engine/io/key.h"
#include "game/key_play.h"
#include "game/panel_play.h"
#include "games/placement/put_gaza_game_controller.h"
#include "games/placement/put_gaza_image.h"
#include "games/placement/put_gaza_image_controller.h"
#include "games/placement/put_gaza_place_controller.h"

namespace gaspath_play {

inline constexpr const char* kGame = "/PutGazaGame";

inline vetrik::PutGazaGameController& game(engine::Harness& h) { return *h.component<vetrik::PutGazaGameController>(kGame); }
inline int places(engine::Harness& h) { return static_cast<int>(game(h).PutGazaPlacesGOList().size()); }

// The tile showing the picture that belongs on the place of that number, or null.
inline vetrik::PutGazaImageController* picture(engine::Harness& h, int number) {
  for (engine::SceneObject* o : game(h).PutGazaImagesGOList())
    if (auto* t = o->get_component<vetrik::PutGazaImageController>(); t->PutGazaImage() && t->PutGazaImage()->Index() == number)
      return t;
  return nullptr;
}
inline engine::SceneObject* place(engine::Harness& h, int number) {
  for (engine::SceneObject* o : game(h).PutGazaPlacesGOList())
    if (o->get_component<vetrik::PutGazaPlaceController>()->Index() == number) return o;
  return nullptr;
}

// The picture of place `from` dragged onto place `to`.
inline bool put(engine::Harness& h, int from, int to) {
  vetrik::PutGazaImageController* t = picture(h, from);
  engine::SceneObject* p = place(h, to);
  if (!t || !p) return false;
  panel_play::drag(h, &t->object(), p);
  return t->PutGazaPlaceGO() == p;
}
// Every tile on a place sent home, by a drag to its home.
inline void clear(engine::Harness& h) {
  for (engine::SceneObject* o : game(h).PutGazaImagesGOList()) {
    auto* t = o->get_component<vetrik::PutGazaImageController>();
    if (t->PutGazaPlaceGO()) panel_play::drag(h, o->world_position(), [t] { return t->HomePosition(); });
  }
}
// The pictures laid out with every one `shift` places on (1 to places - 1: each shift a different
// wrong way), and the mistake's second waited out.
inline bool wrong_board(engine::Harness& h, int shift = 1) {
  clear(h);
  const int n = places(h);
  for (int k = 1; k <= n; ++k)
    if (!put(h, k, (k - 1 + shift) % n + 1)) return false;
  h.step_seconds(1.2f);
  return !game(h).DoNot();
}
// Each picture onto its own place; true once the game has ended with the win.
inline bool win(engine::Harness& h) {
  clear(h);
  for (int k = 1; k <= places(h); ++k)
    if (!put(h, k, k)) return false;
  return panel_play::step_until(h, [&] { return !panel_play::active(h, kGame); }, 300);
}
// The same with the keys alone: the frame walked to each picture, Return, walked to its place,
// Return.
inline bool win_by_keys(engine::Harness& h) {
  const auto focused = [&] { return game(h).under_frame(); };
  for (int k = 1; k <= places(h); ++k) {
    vetrik::PutGazaImageController* t = picture(h, k);
    if (!t || !key_play::frame_to(h, focused, &t->object())) return false;
    h.press_key(engine::Key::Return);
    if (game(h).key_tile() != t || !key_play::frame_to(h, focused, place(h, k))) return false;
    h.press_key(engine::Key::Return);
  }
  return panel_play::step_until(h, [&] { return !panel_play::active(h, kGame); }, 300);
}

}  // namespace gaspath_play
