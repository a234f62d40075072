#include "games/placement/stroitel_gazoprovod_image_controller.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "games/placement/str_gaz_image.h"
#include "games/placement/stroitel_gazoprovod_game_controller.h"

namespace vetrik {

namespace {

// A carried or taken tile is drawn over the tiles at rest (z 0).
constexpr float kLift = -1.0f;

bool within_unit(engine::Vec2 a, engine::Vec2 b) { return std::fabs(a.x - b.x) <= 1 && std::fabs(a.y - b.y) <= 1; }

}  // namespace

void StroitelGazoprovodImageController::start() {
  _strGazGameCtrl =
      GameController::InScene<StroitelGazoprovodGameController>(scene(), StroitelGazoprovodGameController::kName);
  _initialPosition = on_panel(object().world_position());
}

engine::Vec2 StroitelGazoprovodImageController::on_panel(engine::Vec2 world) const {
  return _strGazGameCtrl ? _strGazGameCtrl->object().inverse_transform_point(world) : world;
}

engine::Vec2 StroitelGazoprovodImageController::HomeWorld() const {
  return _strGazGameCtrl ? _strGazGameCtrl->object().transform_point(_initialPosition) : _initialPosition;
}

// Nothing but the send-home happens while the input is held (a pause, the rules, the end). A tile
// the deal gave no record can be neither right nor moved.
void StroitelGazoprovodImageController::update() {
  if (!_strGazGameCtrl) return;
  if (!_strGazGameCtrl->InputFree()) {
    if (Carried()) SendHome();
    return;
  }
  if (!_strGazImage) return;
  track();
  if (_strGazGameCtrl->EndGameCount() == static_cast<int>(_strGazImagesGOList.size())) {
    start_routine(_strGazGameCtrl->WaitForAnimation());
    return;
  }
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  const bool before = Carried();
  switch (_drag.Read(*this, *input, object().get_component<engine::Collider>())) {
    case DragDrop::Event::PickedUp:
      pick_up();
      break;
    case DragDrop::Event::Dropped:
      // A press and its release in one frame are a pick-up and a drop.
      if (!before) pick_up();
      drop();
      break;
    default:
      break;
  }
}

void StroitelGazoprovodImageController::track() {
  const bool here = within_unit(on_panel(object().world_position()), {_strGazImage->xPos(), _strGazImage->yPos()});
  if (here == _estPrav) return;
  _estPrav = here;
  _strGazGameCtrl->EndGameCount(_strGazGameCtrl->EndGameCount() + (here ? 1 : -1));
}

void StroitelGazoprovodImageController::pick_up() {
  _strGazGameCtrl->PointerTook(*this);
  _raised = false;
  _strGazGameCtrl->PlaySound(0);
  _estVybran = false;
  object().set_local_z(kLift);
}

void StroitelGazoprovodImageController::drop() {
  const engine::Vec2 at = object().world_position();
  for (engine::SceneObject* place : _strGazPlacesGOList)
    if (place && place->active_in_hierarchy() && DragDrop::Holds(*place, at)) {
      PutOnto(*place);
      return;
    }
  SendHome();
}

engine::SceneObject* StroitelGazoprovodImageController::getTransformByPosition(float x, float y) const {
  for (engine::SceneObject* o : _strGazImagesGOList)
    if (const auto* t = o ? o->get_component<StroitelGazoprovodImageController>() : nullptr;
        t && within_unit(t->_initialPosition, {x, y}))
      return o;
  return nullptr;
}

// A place no tile holds (content with more places than tiles) takes this one, leaving its home
// empty.
void StroitelGazoprovodImageController::PutOnto(engine::SceneObject& place) {
  const engine::Vec2 at = on_panel(place.world_position());
  if (engine::SceneObject* other = getTransformByPosition(at.x, at.y); other && other != &object()) {
    auto* t = other->get_component<StroitelGazoprovodImageController>();
    t->_initialPosition = _initialPosition;
    other->set_world_position(t->HomeWorld());
    other->set_local_z(0);
    t->_raised = false;
  }
  _initialPosition = at;
  object().set_world_position(place.world_position());
  object().set_local_z(0);
  _raised = false;
  _estVybran = true;
  _targetCollider = nullptr;
  if (_strGazGameCtrl) _strGazGameCtrl->PlaySound(1);
}

// The tracking counts it again on the next frame if home is its own place.
void StroitelGazoprovodImageController::SendHome() {
  object().set_world_position(HomeWorld());
  object().set_local_z(0);
  _raised = false;
  if (_estPrav && _strGazGameCtrl) _strGazGameCtrl->EndGameCount(_strGazGameCtrl->EndGameCount() - 1);
  _estPrav = false;
  _targetCollider = nullptr;
}

void StroitelGazoprovodImageController::Raise(bool value) {
  if (!value) {
    SendHome();
    return;
  }
  _raised = true;
  object().set_world_position(HomeWorld() + engine::Vec2{0, kRaise});
  object().set_local_z(kLift);
}

void StroitelGazoprovodImageController::reflect(engine::TypeBuilder<StroitelGazoprovodImageController>&) {}

}  // namespace vetrik
