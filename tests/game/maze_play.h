#pragma once
// The maze played as a child plays it, through the headless harness, once level 1 has brought it
// up (level1_play.h): the drill steered with the arrow keys along the shortest way to the exit. Each
// step says whether it worked; it never fails a test by itself.
#include <deque>
#include <map>
#include <vector>

#include "engine/io/key.h"
#include "game/panel_play.h"
#include "games/lines/labirint_game_controller.h"
#include "games/lines/labirint_image_controller.h"
#include "games/lines/labirint_place.h"
#include "games/lines/labirint_place_controller.h"

namespace maze_play {

inline constexpr const char* kGame = "/LabirintGame";
inline constexpr const char* kRunner = "/LabirintGame/Maze/LabImage";

inline vetrik::LabirintGameController& game(engine::Harness& h) {
  return *h.component<vetrik::LabirintGameController>(kGame);
}
inline vetrik::LabirintImageController& runner(engine::Harness& h) {
  return *h.component<vetrik::LabirintImageController>(kRunner);
}

inline const std::vector<vetrik::LabirintPlace>& ways(engine::SceneObject* point) {
  return point->get_component<vetrik::LabirintPlaceController>()->Puti();
}

// The points from one to the other along the fewest ways (empty when there is none).
inline std::vector<engine::SceneObject*> shortest_way(engine::SceneObject* from, engine::SceneObject* to) {
  std::map<engine::SceneObject*, engine::SceneObject*> came{{from, nullptr}};
  std::deque<engine::SceneObject*> queue{from};
  while (!queue.empty() && !came.count(to)) {
    engine::SceneObject* p = queue.front();
    queue.pop_front();
    for (const vetrik::LabirintPlace& way : ways(p))
      if (came.emplace(way.PlaceObject(), p).second) queue.push_back(way.PlaceObject());
  }
  std::vector<engine::SceneObject*> path;
  if (!came.count(to)) return path;
  for (engine::SceneObject* p = to; p; p = came[p]) path.insert(path.begin(), p);
  return path;
}

inline engine::Key key_of(int napravlenie) {
  constexpr engine::Key keys[] = {engine::Key::Left, engine::Key::Up, engine::Key::Right, engine::Key::Down};
  return keys[napravlenie - 1];
}
// The direction of the way from one point to the next, 0 when there is none.
inline int direction(engine::SceneObject* from, engine::SceneObject* to) {
  for (const vetrik::LabirintPlace& way : ways(from))
    if (way.PlaceObject() == to) return way.Napravlenie();
  return 0;
}

// Steers the drill along the points of the path (the first where it stands), pressing the way's
// arrow whenever it waits, until it stands on the last or the game stops taking input.
inline bool follow(engine::Harness& h, const std::vector<engine::SceneObject*>& path, int max_frames = 60 * 50) {
  vetrik::LabirintImageController& r = runner(h);
  for (int frame = 0; frame < max_frames; ++frame) {
    if (r.origin() == path.back() && !r.destanation()) return true;
    // The game ends as soon as the drill comes within a unit of the exit, before the step is over.
    if (game(h).DoNot()) return vetrik::at_place(r.object().world_position(), path.back()->world_position());
    if (!r.destanation()) {
      std::size_t k = 0;
      while (k < path.size() && path[k] != r.origin()) ++k;
      if (k + 1 >= path.size()) return false;
      h.press_key(key_of(direction(path[k], path[k + 1])));
    } else {
      h.step();
    }
  }
  return false;
}

// The drill steered to the maze's exit; true once the game has ended with the win.
inline bool win_maze(engine::Harness& h) {
  vetrik::LabirintGameController& g = game(h);
  const std::vector<engine::SceneObject*> path = shortest_way(runner(h).origin(), g.image_place_end());
  if (path.empty() || !follow(h, path)) return false;
  return panel_play::step_until(h, [&] { return !panel_play::active(h, kGame); }, 300);
}

}  // namespace maze_play
