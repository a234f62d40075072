/*
 * Runs one letter's share of a drag selection: each frame the cell compares the collider under the
 * pointer with its own, then starts, lengthens, shortens or ends the selection. The static
 * _targetCollider holds the last letter's collider, and null there means no selection is open.
 * _slovo keeps the chosen letters in order, while each joined cell's _predColLider points back to
 * the letter before it, which is what lets a drag retreat. The line's points and the game's
 * CountVyd change in step with _slovo. Ending a selection only raises _proverka and clears
 * _targetCollider, so _slovo still holds the letters for the game to read.
 */
#include "games/lines/poisk_slova_image_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "games/common/pointer.h"
#include "games/lines/poisk_slova_game_controller.h"

namespace vetrik {

namespace {

constexpr const char* kType = "PoiskSlovaImageController";

// The label among the cell's children.
engine::Text* letter_label(const engine::SceneObject& cell) {
  for (engine::SceneObject* child : cell.children())
    if (auto* text = child->get_component<engine::Text>()) return text;
  return nullptr;
}

}  // namespace

void PoiskSlovaImageController::start() {
  _collider = object().get_component<engine::Collider>();
  initializeImage();
  _poiskSlovaGameCtrl = GameController::InScene<PoiskSlovaGameController>(scene(), PoiskSlovaGameController::kName);
}

void PoiskSlovaImageController::initializeImage() {
  // The first three resets touch static state, so a call on one cell drops the selection of all of
  // them.
  _targetCollider = nullptr;
  _slovo.clear();
  _proverka = false;
  SetColor(kBely);
  _estVybran = false;
  if (engine::Text* label = letter_label(object())) {
    std::string text;
    // A cell with letter code 0 gets an empty label, which also wipes a letter shown earlier.
    if (_bukva.BukvaText() != 0) engine::utf8_append(text, _bukva.BukvaText());
    label->set_text(std::move(text));
  }
}

void PoiskSlovaImageController::SetColor(engine::Color color) {
  if (auto* image = object().get_component<engine::Image>()) image->set_color(color);
}

LetterCell PoiskSlovaImageController::cell() const {
  const engine::Vec2 scale = object().lossy_scale();
  const engine::Vec2 size = object().rect_size();
  // A mirrored cell has a negative scale, but its size must stay positive: width 100 at scale -0.5
  // gives 50.
  return {object().world_position(), {std::abs(size.x * scale.x), std::abs(size.y * scale.y)}};
}

// A tap presses and releases in one frame: the release is then read in the same frame as the press,
// so that a one-letter selection is checked at once.
void PoiskSlovaImageController::update() {
  // When input is taken away in mid-drag, the selection is closed as a release would close it. The
  // first cell to get here does so; the others find _targetCollider null and only drop their own
  // back link.
  if (!_poiskSlovaGameCtrl || !_poiskSlovaGameCtrl->InputFree()) {
    if (_targetCollider) {
      _proverka = true;
      _targetCollider = nullptr;
    }
    _predColLider = nullptr;
    return;
  }
  const auto* input = engine().find_service<engine::Input>();
  if (!input || !_collider) return;
  if (input->pointer_down()) {
    if (collider_under_pointer_this_frame(*this, *input) == _collider) press();
  } else if (input->pointer_held() && _targetCollider) {
    if (collider_under_pointer_this_frame(*this, *input) == _collider) extend();
  }
  if (input->pointer_up()) {
    // end_selection succeeds only for the first cell that calls it, so the sound plays once per
    // release.
    if (end_selection()) _poiskSlovaGameCtrl->PlaySound(1);
    _predColLider = nullptr;
  }
}

// A press while the keys hold a selection open would start another over it and leave its letters
// chosen: the release that follows ends the open one instead.
bool PoiskSlovaImageController::press() {
  if (_estVybran || _targetCollider || !_poiskSlovaGameCtrl) return false;
  start_selection();
  return true;
}

bool PoiskSlovaImageController::extend() {
  // Holding the pointer still over the last letter ends here each frame.
  if (!_targetCollider || _targetCollider == _collider) return false;
  const auto* last = _targetCollider->object().get_component<PoiskSlovaImageController>();
  // A drag that jumps over a cell adds nothing until the pointer reaches a neighbour of the last
  // letter.
  return last && neighbours(cell(), last->cell()) && SetVybran();
}

PoiskSlovaImageController* PoiskSlovaImageController::Last() {
  return _targetCollider ? _targetCollider->object().get_component<PoiskSlovaImageController>() : nullptr;
}

bool PoiskSlovaImageController::end_selection() {
  if (!_targetCollider) return false;
  _proverka = true;
  _targetCollider = nullptr;
  return true;
}

// The line is made only for a selection, so a press beside the letters leaves nothing on screen.
void PoiskSlovaImageController::start_selection() {
  if (!_poiskSlovaGameCtrl->LineRend()) _poiskSlovaGameCtrl->createLine();
  engine::LineRenderer* line = _poiskSlovaGameCtrl->LineRend();
  // CountVyd is the index of the line's last point, one less than the number of letters, so one
  // letter means 0.
  _poiskSlovaGameCtrl->CountVyd(0);
  if (line) line->set_position_count(1);
  _slovo.clear();
  _slovo.push_back(&object());
  _targetCollider = _collider;
  // A cell that joined an earlier selection still knew the cell before it there.
  _predColLider = nullptr;
  _poiskSlovaGameCtrl->PlaySound(0);
  SetColor(kSiniy);
  _estVybran = true;
  if (line) line->set_position(0, object().world_position());
  _poiskSlovaGameCtrl->StartPoint(true);
}

bool PoiskSlovaImageController::SetVybran() {
  auto* last = _targetCollider->object().get_component<PoiskSlovaImageController>();
  engine::LineRenderer* line = _poiskSlovaGameCtrl->LineRend();
  // Tested before _estVybran, because the letter returned to is itself chosen. With A, B, C
  // selected and the pointer back on B, C's link is B: C leaves _slovo, the points go from 3 to 2,
  // CountVyd from 2 to 1, and B becomes the last letter.
  if (last->_predColLider == _collider) {
    // Back onto the letter before the last one: the last one is let go.
    if (const auto at = std::find(_slovo.begin(), _slovo.end(), &last->object()); at != _slovo.end()) _slovo.erase(at);
    if (line) line->set_position_count(line->position_count() - 1);
    _poiskSlovaGameCtrl->CountVyd(_poiskSlovaGameCtrl->CountVyd() - 1);
    last->SetColor(kBely);
    last->_estVybran = false;
  } else if (_estVybran) {
    // Any other chosen letter is refused, so a selection cannot cross itself.
    return false;
  } else {
    // The point must exist before it is placed: for the second letter the count goes from 1 to 2,
    // CountVyd from 0 to 1, and point 1 is set.
    if (line) line->set_position_count(line->position_count() + 1);
    _poiskSlovaGameCtrl->CountVyd(_poiskSlovaGameCtrl->CountVyd() + 1);
    if (line) line->set_position(_poiskSlovaGameCtrl->CountVyd(), object().world_position());
    _slovo.push_back(&object());
    SetColor(kSiniy);
    _estVybran = true;
    // Must be stored before _targetCollider moves on to this cell below, or the cell would link
    // back to itself.
    _predColLider = _targetCollider;
  }
  _targetCollider = _collider;
  return true;
}

void PoiskSlovaImageController::reflect(engine::TypeBuilder<PoiskSlovaImageController>& t) {
  t.field("_estVybran", &PoiskSlovaImageController::_estVybran, false);
}

void PoiskSlovaImageController::check_contract(engine::Scene& scene, ContractReport& report) {
  const auto cells = scene.components_of<PoiskSlovaImageController>(true);
  // A scene without letter cells has nothing to prove and needs no game object.
  if (cells.empty()) return;
  if (auto* game = report.need_object(scene, &cells.front()->object(), kType, PoiskSlovaGameController::kName))
    report.need_component<PoiskSlovaGameController>(*game, kType, "PoiskSlovaGameController");
  for (PoiskSlovaImageController* c : cells) {
    engine::SceneObject& o = c->object();
    if (!o.compare_tag(kTag)) report.problem(&o, kType, std::string("is not tagged ") + kTag + ": the game never deals it a letter");
    report.need_component<engine::Image>(o, kType, "Image");
    report.need_component<engine::Collider>(o, kType, "collider");
    if (!o.has_rect()) report.problem(&o, kType, "has no rect: its neighbours cannot be told");
    if (!letter_label(o)) report.problem(&o, kType, "has no child with a Text to show its letter");
  }
}

}  // namespace vetrik
