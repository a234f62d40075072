#include "games/lines/labirint_image_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "games/common/pointer.h"
#include "games/lines/labirint_game_controller.h"
#include "games/lines/labirint_place.h"
#include "games/lines/labirint_place_controller.h"

namespace vetrik {

namespace {

// The direction a pull leans to: the larger of its x and y, none along a diagonal.
int lean(engine::Vec2 d) {
  const float ax = std::fabs(d.x);
  const float ay = std::fabs(d.y);
  if (ax > ay) return d.x < 0 ? LabirintPlace::kLeft : LabirintPlace::kRight;
  if (ay > ax) return d.y > 0 ? LabirintPlace::kUp : LabirintPlace::kDown;
  return 0;
}

}  // namespace

void LabirintImageController::start() {
  _labirintGameCtrl = GameController::InScene<LabirintGameController>(scene(), LabirintGameController::kName);
  _collider = object().get_component<engine::Collider>();
  _lineRenderer = object().get_component<engine::LineRenderer>();
  if (_lineRenderer) {
    _lineRenderer->set_start_color(_colorLine);
    _lineRenderer->set_end_color(_colorLine);
    _lineRenderer->set_sorting_order(kLineSortingOrder);
    _lineRenderer->set_use_world_space(true);
    _lineRenderer->set_start_width(kLineWidth);
    _lineRenderer->set_end_width(kLineWidth);
    _lineRenderer->set_num_corner_vertices(kLineVertices);
    _lineRenderer->set_num_cap_vertices(kLineVertices);
    _lineRenderer->set_position_count(1);
    if (_origin) _lineRenderer->set_position(0, _origin->world_position());
  }
  _predObject = _origin;
  _startOrigin = _origin;
  // The runner stands on its start point, wherever the content put it.
  if (_origin) {
    _startPos = _origin->world_position();
    object().set_world_position(_startPos);
  }
  _placeLabs = scene().find_all_with_tag(LabirintPlaceController::kTag);
}

// The start is measured again: the panel's opening scales it, with its points, after set-up.
void LabirintImageController::initializedLabImage() {
  if (_startOrigin) _startPos = _startOrigin->world_position();
  object().set_world_position(_startPos);
  _origin = _startOrigin;
  _destanation = nullptr;
  delLine();
  if (_lineRenderer) _lineRenderer->set_position(0, _startPos);
  _index = 1;
  _counter = 0;
  _predObject = _startOrigin;
  _posLinePred = {};
  _doNot = false;
  _estDvig = false;
  _drag = false;
}

void LabirintImageController::delLine() {
  if (_lineRenderer) _lineRenderer->set_position_count(1);
}

engine::SceneObject* LabirintImageController::place_at(engine::Vec2 p) const {
  for (engine::SceneObject* o : _placeLabs)
    if (at_place(o->world_position(), p)) return o;
  return nullptr;
}

void LabirintImageController::advance(int trail_position) {
  // _counter is the fraction of the way covered. With _lineDrawSpeed 6, a frame of 0.02 s adds
  // 0.02 * 25 / 6, about 0.083, so a step takes 12 frames or 0.24 s. A larger value is slower, and
  // zero must not be used.
  _counter += engine().time().delta_time() * kStepRate / _lineDrawSpeed;
  // Both ends are read afresh each frame, so the step follows points that move or scale meanwhile.
  const engine::Vec2 from = _origin->world_position();
  const engine::Vec2 to = _destanation->world_position();
  const engine::Vec2 p = from + (to - from) * std::clamp(_counter, 0.0f, 1.0f);
  if (_lineRenderer) _lineRenderer->set_position(trail_position, p);
  object().set_world_position(p);
}

void LabirintImageController::update() {
  const auto* input = engine().find_service<engine::Input>();
  // The drag ends when the pointer is let go, even while the drill moves or the game is paused.
  if (!input || !input->pointer_held()) _drag = false;
  if (!_labirintGameCtrl || !_labirintGameCtrl->InputFree() || !_origin || !_lineRenderer) return;
  if (!_destanation) {
    get_destanation();
    return;
  }
  const engine::Vec2 to = _destanation->world_position();
  _dist = engine::distance(_origin->world_position(), to);
  const bool moving = _counter < _dist && !at_place(object().world_position(), to);
  if (_destanation == _predObject && at_place(_predObject->world_position(), _posLinePred)) {
    if (moving) {
      advance(_index - 1);
      return;
    }
    --_index;
    _lineRenderer->set_position_count(_lineRenderer->position_count() - 1);
    if (_lineRenderer->position_count() >= 2) {
      _posLinePred = _lineRenderer->position(_index - 2);
      _predObject = place_at(_posLinePred);
    } else {
      _predObject = nullptr;
      _posLinePred = {};
    }
    _doNot = true;
  } else {
    // The trail gets its new end once per step, from where its last point is now: the start was
    // written during the panel's opening.
    if (_lineRenderer->position_count() != _index + 1) {
      _lineRenderer->set_position_count(_index + 1);
      _lineRenderer->set_position(_index - 1, _origin->world_position());
    }
    if (moving) {
      advance(_index);
      return;
    }
    _posLinePred = _lineRenderer->position(_index - 1);
    _predObject = _origin;
    ++_index;
    // A step forward ends the retreat, or the next corridor point would send the runner back.
    _doNot = false;
  }
  _counter = 0;
  _origin = _destanation;
  _destanation = nullptr;
  _labirintGameCtrl->PlaySound(0);
  // A finger that the drill has come to rest under swipes afresh from where it is now.
  if (_drag) {
    const engine::Vec2 pointer = pointer_world(*this, *input);
    _xPos = pointer.x;
    _yPos = pointer.y;
  }
}

void LabirintImageController::get_destanation() {
  if (_estDvig) {
    if (engine::SceneObject* here = place_at(object().world_position())) {
      const auto* place = here->get_component<LabirintPlaceController>();
      const std::vector<LabirintPlace>* puti = place ? &place->Puti() : nullptr;
      if (puti && puti->size() == 2) {
        const int back = (*puti)[0].PlaceObject() == _predObject ? 0 : (*puti)[1].PlaceObject() == _predObject ? 1 : -1;
        const bool retreating = _doNot && _predObject && at_place(_predObject->world_position(), _posLinePred);
        if (back >= 0) _destanation = (*puti)[static_cast<std::size_t>(retreating ? back : 1 - back)].PlaceObject();
      } else {
        _doNot = false;
        _estDvig = false;
      }
    }
  }
  int napravlenie = 0;
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  const engine::Key keys[] = {engine::Key::Left, engine::Key::Up, engine::Key::Right, engine::Key::Down};
  for (int k = 0; k < 4; ++k)
    if (input->key_pressed(keys[k])) {
      napravlenie = k + 1;
      _estDvig = true;
    }
  const engine::Vec2 pointer = pointer_world(*this, *input);
  const bool over = _collider && input->pointer_held() && collider_under_pointer(*this, *input) == _collider;
  if (input->pointer_down()) {
    if (over) {
      _xPos = pointer.x;
      _yPos = pointer.y;
      _drag = true;
    }
  } else if (input->pointer_held()) {
    // On the drill any move from the pressed point counts: a drag straight along a corridor, easy
    // with a mouse, is the clearest choice of all. A finger gone on ahead pulls the drill its way at
    // every point where it would wait, but leaves it to pass the corridor points by itself.
    if (_drag && over && (pointer.x != _xPos || pointer.y != _yPos))
      napravlenie = lean(pointer - engine::Vec2{_xPos, _yPos});
    else if (_drag && !over && !_destanation)
      napravlenie = lean(pointer - object().world_position());
    _estDvig = true;
  }
  if (napravlenie == 0) return;
  for (engine::SceneObject* o : _placeLabs) {
    if (!at_place(o->world_position(), object().world_position())) continue;
    const auto* place = o->get_component<LabirintPlaceController>();
    if (!place) continue;
    for (const LabirintPlace& way : place->Puti())
      if (way.Napravlenie() == napravlenie) {
        _destanation = way.PlaceObject();
        break;
      }
  }
}

void LabirintImageController::reflect(engine::TypeBuilder<LabirintImageController>& t) {
  t.field("_origin", &LabirintImageController::_origin);
  t.field("_lineDrawSpeed", &LabirintImageController::_lineDrawSpeed, 6.0f);
  t.field("_colorLine", &LabirintImageController::_colorLine, kLineColor);
}

}  // namespace vetrik
