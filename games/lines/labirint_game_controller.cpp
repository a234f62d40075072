#include "games/lines/labirint_game_controller.h"

#include <cmath>
#include <deque>
#include <set>
#include <string>

#include "engine/core/engine.h"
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

bool is_place(const engine::SceneObject* o) {
  return o && o->compare_tag(LabirintPlaceController::kTag) && o->get_component<LabirintPlaceController>();
}

// Where a way in a direction must lead from a point: straight along one axis, that way.
bool along(int napravlenie, engine::Vec2 d) {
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
  if (at_place(p, a) || at_place(p, b)) return false;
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
      if (!c.active_self()) continue;
      if (is_place(&c)) out.push_back(&c);
      self(self, c);
    }
  };
  walk(walk, game);
  return out;
}

std::string name_of(const engine::SceneObject* o) { return o ? "\"" + o->name() + "\"" : "nothing"; }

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

void LabirintGameController::reflect(engine::TypeBuilder<LabirintGameController>& t) {
  t.base<GameController>();
  t.field("_imageRunner", &LabirintGameController::_imageRunner);
  t.field("_labirintGames", &LabirintGameController::_labirintGames);
}

void LabirintGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (LabirintGameController* game : scene.components_of<LabirintGameController>(true)) {
    engine::SceneObject& o = game->object();
    if (o.name() != kName) report.problem(&o, kType, "is named \"" + o.name() + "\"; its runner looks for \"" + kName + "\"");
    if (auto* picture = report.need_object(scene, &o, kType, kLabirintImage))
      report.need_component<engine::SpriteRenderer>(*picture, kType, "SpriteRenderer");
    engine::SceneObject* runner = report.need_object(scene, &o, kType, kLabImage);
    const LabirintImageController* lab = nullptr;
    if (runner) {
      lab = report.need_component<LabirintImageController>(*runner, kType, "LabirintImageController");
      report.need_component<engine::LineRenderer>(*runner, kType, "LineRenderer");
      report.need_component<engine::Collider>(*runner, kType, "collider");
    }
    if (!game->_imageRunner) report.problem(&o, kType, "has no _imageRunner: the exit is never reached");
    if (game->_labirintGames.empty()) report.problem(&o, kType, "has no maze");
    for (std::size_t k = 0; k < game->_labirintGames.size(); ++k) {
      const LabirintGame& maze = game->_labirintGames[k];
      if (!maze.ImageLabirint()) report.problem(&o, kType, "maze " + std::to_string(k) + " has no picture");
      if (!is_place(maze.EndPlace()))
        report.problem(&o, kType, "the exit of maze " + std::to_string(k) + " is not a junction point tagged PlaceLab");
    }
    const engine::SceneObject* start = lab ? lab->origin() : nullptr;
    if (lab && !is_place(start)) report.problem(runner, kType, "starts at " + name_of(start) + ", not a junction point tagged PlaceLab");

    // The junction graph: every way a step to the next point in its direction, and back.
    const std::vector<engine::SceneObject*> places = places_of(o);
    for (engine::SceneObject* p : places) {
      for (const LabirintPlace& way : p->get_component<LabirintPlaceController>()->Puti()) {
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
        for (const LabirintPlace& w : to->get_component<LabirintPlaceController>()->Puti()) back = back || w.PlaceObject() == p;
        if (!back) report.problem(to, kType, "has no way back to " + name_of(p) + ": the runner could not retrace its trail");
      }
    }
    if (!is_place(start)) continue;
    std::set<const engine::SceneObject*> reached{start};
    std::deque<const engine::SceneObject*> queue{start};
    while (!queue.empty()) {
      const engine::SceneObject* p = queue.front();
      queue.pop_front();
      for (const LabirintPlace& way : p->get_component<LabirintPlaceController>()->Puti())
        if (is_place(way.PlaceObject()) && reached.insert(way.PlaceObject()).second) queue.push_back(way.PlaceObject());
    }
    for (engine::SceneObject* p : places)
      if (!reached.count(p)) report.problem(p, kType, "is a junction point that no path from the start reaches");
    for (std::size_t k = 0; k < game->_labirintGames.size(); ++k)
      if (const engine::SceneObject* end = game->_labirintGames[k].EndPlace(); is_place(end) && !reached.count(end))
        report.problem(&o, kType, "the exit of maze " + std::to_string(k) + " cannot be reached from the start");
  }
}

}  // namespace vetrik
