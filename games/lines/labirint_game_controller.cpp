#include "games/lines/labirint_game_controller.h"

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/lines/labirint_image_controller.h"
#include "games/lines/labirint_place.h"
#include "games/lines/labirint_place_controller.h"

namespace vetrik {

namespace {

constexpr const char* kType = "LabirintGameController";

// Needs both the tag and the component, and accepts null. Code that has passed this test calls
// Puti() on the component without checking it for null.
bool is_place(const engine::SceneObject* o) {
  return o && o->compare_tag(LabirintPlaceController::kTag) && o->get_component<LabirintPlaceController>();
}

// Where a way in a direction must lead from a point: straight along one axis, that way.
bool along(int napravlenie, engine::Vec2 d) {
  // Up is positive y. The step must exceed one unit along its axis and may stray at most one unit
  // across it: (50, 0.5) counts as right, (50, 3) as no direction at all.
  switch (napravlenie) {
    case LabirintPlace::kLeft: return d.x < -1 && std::fabs(d.y) <= 1;
    case LabirintPlace::kRight: return d.x > 1 && std::fabs(d.y) <= 1;
    case LabirintPlace::kUp: return d.y > 1 && std::fabs(d.x) <= 1;
    case LabirintPlace::kDown: return d.y < -1 && std::fabs(d.x) <= 1;
    default: return false;
  }
}

// Whether p lies on the segment from a to b, short of its ends.
bool between(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  // The end points themselves are in the list being searched, so anything within a unit of either
  // end is ruled out first.
  if (at_place(p, a) || at_place(p, b)) return false;
  // One axis test is enough because the caller has already checked with along() that the segment
  // is straight. From (0, 0) to (100, 0), the point (50, 1) lies between and (50, 2) does not.
  const bool horizontal = std::fabs(a.y - b.y) <= 1;
  if (horizontal) return std::fabs(p.y - a.y) <= 1 && p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x);
  return std::fabs(p.x - a.x) <= 1 && p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y);
}

// The junction points the runner would find with the panel active: the tagged descendants of the
// game's object whose own flags, up to it, are set.
std::vector<engine::SceneObject*> places_of(engine::SceneObject& game) {
  std::vector<engine::SceneObject*> out;
  auto walk = [&](auto& self, engine::SceneObject& o) -> void {
    for (int k = 0; k < o.child_count(); ++k) {
      engine::SceneObject& c = *o.child(k);
      // An inactive child is skipped with its whole subtree, even where descendants have their own
      // flags set.
      if (!c.active_self()) continue;
      if (is_place(&c)) out.push_back(&c);
      self(self, c);
    }
  };
  walk(walk, game);
  return out;
}

std::string name_of(const engine::SceneObject* o) { return o ? "\"" + o->name() + "\"" : "nothing"; }

// The junction graph is compared point against point (a way stepping over another point): past
// this many points, far more than a board holds (10 x 6 at the maze tool's grid), the check says
// it could not decide rather than run for minutes.
constexpr std::size_t kMaxPlaces = 1000;
// A child's time to choose the way at each point where the drill waits (the start, a fork, a dead
// end), on top of the steps themselves, when the clock is held against the shortest way.
constexpr float kChoiceSec = 1;

const std::vector<LabirintPlace>& ways(const engine::SceneObject* p) {
  return p->get_component<LabirintPlaceController>()->Puti();
}

bool inside(const engine::Rect& r, const engine::Rect& outer) { return ContractReport::lies_inside(r, outer); }

// The least time from the start to each of the game's points, for a drill whose step takes `step`
// seconds and which waits kChoiceSec wherever it stops (Dijkstra's walk: each point settled once).
std::map<const engine::SceneObject*, float> times_from(const engine::SceneObject* start, float step,
                                                       const std::vector<engine::SceneObject*>& places) {
  const std::set<const engine::SceneObject*> game_places(places.begin(), places.end());
  std::map<const engine::SceneObject*, float> best{{start, 0.0f}};
  using Entry = std::pair<float, const engine::SceneObject*>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  queue.push({0.0f, start});
  while (!queue.empty()) {
    const auto [t, p] = queue.top();
    queue.pop();
    if (t > best[p]) continue;
    // At a corridor point (two ways) the drill goes on by itself; everywhere else it waits.
    const float wait = p == start || ways(p).size() != 2 ? kChoiceSec : 0.0f;
    for (const LabirintPlace& way : ways(p)) {
      const engine::SceneObject* q = way.PlaceObject();
      if (!is_place(q) || !game_places.count(q)) continue;
      const float next = t + wait + step;
      const auto it = best.find(q);
      if (it == best.end() || next < it->second) {
        best[q] = next;
        queue.push({next, q});
      }
    }
  }
  return best;
}

}  // namespace

void LabirintGameController::InitForStartGame() {
  CountTime(kSecVsego);
  GameController::InitForStartGame();
  SetInterface();
  // A runner that has started once goes back to the start with an empty trail.
  if (_labImage && _labImage->LabirintGameCtrl()) _labImage->initializedLabImage();
}

void LabirintGameController::SetInterface() {
  _imagePlaceEnd = nullptr;
  if (!_labirintGames.empty()) {
    const int n = static_cast<int>(_labirintGames.size());
    const LabirintGame& game = _labirintGames[static_cast<std::size_t>(engine().random().range(0, n))];
    _imagePlaceEnd = game.EndPlace();
    _labirintImage = GameObject(scene(), kLabirintImage);
    if (_labirintImage) {
      if (auto* renderer = _labirintImage->get_component<engine::SpriteRenderer>()) renderer->set_sprite(game.ImageLabirint());
      _labirintImage->set_active(true);
    }
  }
  if (engine::SceneObject* runner = GameObject(scene(), kLabImage))
    _labImage = runner->get_component<LabirintImageController>();
}

void LabirintGameController::UpdateGame() {
  if (!InputFree()) return;
  if (LimitReached())
    start_routine(EndGame());
  else if (_imagePlaceEnd && _imageRunner && at_place(_imagePlaceEnd->world_position(), _imageRunner->world_position()))
    start_routine(EndGame());
}

void LabirintGameController::InitForEndGame() {
  if (_labImage) _labImage->delLine();
}

void LabirintGameController::InitForAfterEndGame() {
  if (_labirintImage) _labirintImage->set_active(false);
}

// The other pointers are not registered because SetInterface looks them up by name or takes them
// from the drawn maze.
void LabirintGameController::reflect(engine::TypeBuilder<LabirintGameController>& t) {
  t.base<GameController>();
  t.field("_imageRunner", &LabirintGameController::_imageRunner);
  t.field("_labirintGames", &LabirintGameController::_labirintGames);
}

void LabirintGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (LabirintGameController* game : scene.components_of<LabirintGameController>(true)) {
    engine::SceneObject& o = game->object();
    if (o.name() != kName) report.problem(&o, kType, "is named \"" + o.name() + "\"; its runner looks for \"" + kName + "\"");
    engine::SceneObject* picture = report.need_object(scene, &o, kType, kLabirintImage);
    if (picture) report.need_component<engine::SpriteRenderer>(*picture, kType, "SpriteRenderer");
    engine::SceneObject* runner = report.need_object(scene, &o, kType, kLabImage);
    const LabirintImageController* lab = nullptr;
    const engine::Collider* drill = nullptr;
    if (runner) {
      lab = report.need_component<LabirintImageController>(*runner, kType, "LabirintImageController");
      report.need_component<engine::LineRenderer>(*runner, kType, "LineRenderer");
      drill = report.need_component<engine::Collider>(*runner, kType, "collider");
    }
    if (!game->_imageRunner) report.problem(&o, kType, "has no _imageRunner: the exit is never reached");
    if (game->_labirintGames.empty()) report.problem(&o, kType, "has no maze");
    for (std::size_t k = 0; k < game->_labirintGames.size(); ++k) {
      const LabirintGame& maze = game->_labirintGames[k];
      if (!maze.ImageLabirint()) report.problem(&o, kType, "maze " + std::to_string(k) + " has no picture");
      if (!is_place(maze.EndPlace()))
        report.problem(&o, kType, "the exit of maze " + std::to_string(k) + " is not a junction point tagged PlaceLab");
      else if (!maze.EndPlace()->get_component<LabirintPlaceController>()->EstGaz())
        report.problem(&o, kType,
                       "the exit of maze " + std::to_string(k) + " is " + name_of(maze.EndPlace()) +
                           ", where the picture shows no gas (_estGaz): the child would win short of the gas, "
                           "and the gas drawn would win nothing");
    }
    // A step takes _lineDrawSpeed / kStepRate seconds: at zero the drill jumps, below it never leaves
    // its point and the clock runs out.
    const float step = lab ? lab->line_draw_speed() / LabirintImageController::kStepRate : 0.0f;
    const bool paced = lab && lab->line_draw_speed() > 0 && std::isfinite(lab->line_draw_speed());
    if (lab && !paced)
      report.problem(runner, kType,
                     "the drill's _lineDrawSpeed is " + engine::format_default(lab->line_draw_speed()) +
                         ": a step takes _lineDrawSpeed / 25 s, so the drill would jump or never move");
    const engine::SceneObject* start = lab ? lab->origin() : nullptr;
    if (lab && !is_place(start)) report.problem(runner, kType, "starts at " + name_of(start) + ", not a junction point tagged PlaceLab");

    const std::vector<engine::SceneObject*> places = places_of(o);
    if (places.size() > kMaxPlaces) {
      report.undecided(&o, kType,
                       "its " + std::to_string(places.size()) + " junction points (more than " +
                           std::to_string(kMaxPlaces) + ") make a maze a child can finish");
      continue;
    }
    // Every point lies on every maze's picture, and the drill on it wholly on the board and the
    // screen: a point off them is one the child cannot see or drag the drill to.
    std::set<const engine::Sprite*> pictures_seen;
    for (std::size_t k = 0; k < game->_labirintGames.size(); ++k) {
      const auto& sprite = game->_labirintGames[k].ImageLabirint();
      // Mazes that share a picture share its proof: each picture is held to the points once.
      if (!picture || !sprite || !pictures_seen.insert(sprite.get()).second) continue;
      const engine::Vec2 scale = picture->lossy_scale();
      const engine::Vec2 size{sprite->size().x * std::fabs(scale.x), sprite->size().y * std::fabs(scale.y)};
      const engine::Vec2 at = picture->world_position();
      const engine::Rect drawn{at.x - sprite->pivot().x * size.x, at.y - sprite->pivot().y * size.y, size.x, size.y};
      if (o.has_rect() && !inside(drawn, ContractReport::board_rect(&o)))
        report.problem(&o, kType,
                       "the picture of maze " + std::to_string(k) + " (" + sprite->path() +
                           ") lies beyond the board: part of the maze is out of the child's sight and reach");
      for (engine::SceneObject* p : places)
        if (!inside({p->world_position().x, p->world_position().y, 0, 0}, drawn)) {
          report.problem(p, kType,
                         "lies off the picture of maze " + std::to_string(k) + ": the drill would stand on no tunnel");
          break;
        }
    }
    if (runner && drill) {
      const engine::Rect r = drill->world_bounds();
      std::vector<ContractReport::Placed> on_points;
      for (engine::SceneObject* p : places) {
        const engine::Vec2 d = p->world_position() - runner->world_position();
        on_points.push_back({p, {r.x + d.x, r.y + d.y, r.w, r.h}});
      }
      report.need_reachable_areas(on_points, kType, "the drill on this junction point", o.has_rect() ? &o : nullptr,
                                  false);
    }
    // The picture draws the gas at each maze's exit and nowhere else.
    std::set<const engine::SceneObject*> exits;
    for (const LabirintGame& maze : game->_labirintGames) exits.insert(maze.EndPlace());
    for (engine::SceneObject* p : places) {
      if (!p->get_component<LabirintPlaceController>()->EstGaz()) continue;
      if (!exits.count(p))
        report.problem(p, kType, "shows the gas (_estGaz) but is no maze's exit: reaching it would win nothing");
    }

    // The junction graph: every way a step to the next point in its direction, and back.
    for (engine::SceneObject* p : places) {
      for (const LabirintPlace& way : ways(p)) {
        engine::SceneObject* to = way.PlaceObject();
        if (!is_place(to)) {
          report.problem(p, kType, "has a way to " + name_of(to) + ", not a junction point tagged PlaceLab");
          continue;
        }
        const engine::Vec2 a = p->world_position();
        const engine::Vec2 b = to->world_position();
        if (!along(way.Napravlenie(), b - a)) {
          report.problem(p, kType, "has a way to " + name_of(to) + " that does not lead straight in its direction " +
                                       std::to_string(way.Napravlenie()) + " (1 left, 2 up, 3 right, 4 down)");
          continue;
        }
        for (engine::SceneObject* q : places)
          if (between(q->world_position(), a, b)) {
            report.problem(p, kType, "has a way to " + name_of(to) + " that steps over the junction point " + name_of(q) +
                                         ": a step goes to the next point only");
            break;
          }
        bool back = false;
        for (const LabirintPlace& w : ways(to)) back = back || w.PlaceObject() == p;
        if (!back) report.problem(to, kType, "has no way back to " + name_of(p) + ": the runner could not retrace its trail");
      }
    }
    if (!is_place(start)) continue;
    // Each point settled once, each way followed once from it: bounded by kMaxPlaces points. The
    // walk needs steps of no negative time (a drill that never moves is reported above).
    const std::map<const engine::SceneObject*, float> times = times_from(start, paced ? step : 0.0f, places);
    for (engine::SceneObject* p : places)
      if (!times.count(p)) report.problem(p, kType, "is a junction point that no path from the start reaches");
    for (std::size_t k = 0; k < game->_labirintGames.size(); ++k) {
      const engine::SceneObject* end = game->_labirintGames[k].EndPlace();
      if (!is_place(end)) continue;
      const auto it = times.find(end);
      if (it == times.end())
        report.problem(&o, kType, "the exit of maze " + std::to_string(k) + " cannot be reached from the start");
      else if (paced && it->second > kSecVsego)
        report.problem(&o, kType,
                       "the shortest way to the exit of maze " + std::to_string(k) + " takes " +
                           engine::format_default(it->second) + " s at the drill's pace (" +
                           engine::format_default(step) + " s a step, " + engine::format_default(kChoiceSec) +
                           " s to choose at each stop), more than the " + engine::format_default(kSecVsego) +
                           " s on the clock: the child could never make it in time");
    }
  }
}

}  // namespace vetrik
