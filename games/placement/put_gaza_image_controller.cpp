#include "games/placement/put_gaza_image_controller.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/placement/put_gaza_game_controller.h"
#include "games/placement/put_gaza_place_controller.h"

namespace vetrik {

namespace {

PutGazaPlaceController* place_of(const engine::SceneObject* o) {
  return o ? o->get_component<PutGazaPlaceController>() : nullptr;
}

bool place_free(const engine::SceneObject& place) {
  const PutGazaPlaceController* p = place_of(&place);
  return p && !p->EstVybran();
}

}  // namespace

void PutGazaImageController::start() {
  _putGazaGameCtrl = GameController::InScene<PutGazaGameController>(scene(), PutGazaGameController::kName);
  _kolvoPrav = 0;
  _drag.Home(object());
}

// Nothing moves while the input is held (a pause, the rules, the board being judged): a tile being
// carried goes home. A tile the deal gave no record stays where it is.
void PutGazaImageController::update() {
  if (!_putGazaGameCtrl) return;
  if (!_putGazaGameCtrl->InputFree()) {
    if (_drag.Cancel(object())) came_home();
    return;
  }
  const auto* input = engine().find_service<engine::Input>();
  if (!input || !_putGazaImage) return;
  switch (_drag.Read(*this, *input, object().get_component<engine::Collider>())) {
    case DragDrop::Event::PickedUp:
      if (!_lifted) pick_up();
      break;
    case DragDrop::Event::Dropped:
      // A press and its release in one frame are a pick-up and a drop.
      if (!_lifted) pick_up();
      land();
      break;
    default:
      // The keys' carry ends at home when the pointer is pressed elsewhere.
      if (_lifted && !_drag.Carried()) came_home();
      break;
  }
}

// The tile gives up its place at once; whether it was on its own place counts until it lands.
void PutGazaImageController::pick_up() {
  _putGazaGameCtrl->PlaySound(0);
  _estVybran = false;
  _fromPlace = _putGazaPlaceGO;
  if (PutGazaPlaceController* place = place_of(_putGazaPlaceGO)) {
    place->EstVybran(false);
    _putGazaGameCtrl->CountVybran(_putGazaGameCtrl->CountVybran() - 1);
  }
  _putGazaPlaceGO = nullptr;
  _lifted = true;
}

void PutGazaImageController::land() {
  _lifted = false;
  engine::SceneObject* place = _drag.Snap(object(), _putGazaPlacesGOList, place_free);
  if (place) {
    _estVybran = true;
    place_of(place)->EstVybran(true);
    _putGazaPlaceGO = place;
    _putGazaGameCtrl->CountVybran(_putGazaGameCtrl->CountVybran() + 1);
    _putGazaGameCtrl->PlaySound(1);
    if (on_own_place()) {
      if (!_estPrav) _putGazaGameCtrl->EndGameCount(_putGazaGameCtrl->EndGameCount() + 1);
      _estPrav = true;
      _putGazaGameCtrl->ProverkaDoski();
      return;
    }
  }
  if (_estPrav) _putGazaGameCtrl->EndGameCount(_putGazaGameCtrl->EndGameCount() - 1);
  _estPrav = false;
  _putGazaGameCtrl->ProverkaDoski();
}

// Home again without landing: off every place, so the board cannot be full.
void PutGazaImageController::came_home() {
  _lifted = false;
  if (_estPrav) _putGazaGameCtrl->EndGameCount(_putGazaGameCtrl->EndGameCount() - 1);
  _estPrav = false;
}

// Within a unit of its record's place, both compared in the game panel's own space.
bool PutGazaImageController::on_own_place() const {
  if (!_putGazaImage) return false;
  const engine::Vec2 at = _putGazaGameCtrl->object().inverse_transform_point(object().world_position());
  return std::fabs(at.x - _putGazaImage->xPos()) <= 1 && std::fabs(at.y - _putGazaImage->yPos()) <= 1;
}

void PutGazaImageController::InitialPosition() {
  _estPrav = false;
  _estVybran = false;
  _lifted = false;
  _drag.SendHome(object());
  _putGazaImage = nullptr;
  _putGazaPlaceGO = nullptr;
  _fromPlace = nullptr;
}

void PutGazaImageController::Show(vetrik::PutGazaImage* record) {
  _putGazaImage = record;
  if (engine::SceneObject* picture = object().find_child(kPicture))
    if (auto* image = picture->get_component<engine::Image>()) {
      // An image without a picture would draw a plain plate.
      image->set_enabled(record != nullptr);
      if (record) image->set_sprite(record->Image());
    }
  if (engine::SceneObject* caption = object().find_child(kCaption))
    if (auto* text = caption->get_component<engine::Text>()) text->set_text(record ? record->Text() : std::string());
  if (engine::SceneObject* nePrav = object().find_child(kNePrav)) {
    if (auto* animation = nePrav->get_component<engine::Animation>()) animation->stop();
    if (auto* plate = nePrav->get_component<engine::Image>()) plate->set_color({1, 1, 1, 0});
  }
  Tint({});
}

void PutGazaImageController::Tint(engine::Color color) {
  if (auto* image = object().get_component<engine::Image>()) image->set_color(color);
}

void PutGazaImageController::FlashNePrav() {
  if (engine::SceneObject* nePrav = object().find_child(kNePrav))
    if (auto* animation = nePrav->get_component<engine::Animation>()) animation->play(kClipNePrav);
}

bool PutGazaImageController::TakeUp() {
  const auto* own = object().get_component<engine::Collider>();
  if (!_putGazaGameCtrl || !_putGazaImage || !own || _drag.Carried()) return false;
  pick_up();
  _drag.TakeUp(object(), own);
  return true;
}

void PutGazaImageController::CarryOver(const engine::SceneObject& place) {
  if (_drag.ByKeys()) object().set_world_position(place.world_position() + engine::Vec2{0, kKeyLift});
}

void PutGazaImageController::PutDownOn(const engine::SceneObject& place) {
  if (!_drag.PutDown()) return;
  object().set_world_position(place.world_position());
  land();
}

void PutGazaImageController::reflect(engine::TypeBuilder<PutGazaImageController>& t) {
  t.op("InitialPosition", &PutGazaImageController::InitialPosition);
}

}  // namespace vetrik
