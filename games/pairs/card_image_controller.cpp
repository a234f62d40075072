#include "games/pairs/card_image_controller.h"

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "games/common/clip_wait.h"
#include "games/common/pointer.h"
#include "games/pairs/memory_game_controller.h"

namespace vetrik {

namespace {

// A wrong pair stays on show this long before it is turned back.
constexpr float kPauseNePrav = 1.5f;

}  // namespace

void CardImageController::start() {
  _memoryGameCtrl = GameController::InScene<MemoryGameController>(scene(), MemoryGameController::kName);
  _firstCard = nullptr;
  _endGameCount = 0;
}

void CardImageController::on_destroy() {
  if (_firstCard == &object()) _firstCard = nullptr;
}

// The opening plays once the rules are closed (the start sequence holds the global block until
// then), and again after each deal. A press and its release may come in one frame: both count; a
// press the input is blocked under (a wrong pair on show) is forgotten.
void CardImageController::update() {
  if (!_memoryGameCtrl) return;
  if (_memoryGameCtrl->FocusFree() && !_gameIsStart) {
    _gameIsStart = true;
    play(kClipStart);
    start_routine(StartGameAnim());
  }
  if (!_memoryGameCtrl->InputFree()) {
    _target = nullptr;
    return;
  }
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  if (input->pointer_down() && pointer_over_this_card()) press();
  if (input->pointer_up() && _target) release(pointer_over_this_card());
}

void CardImageController::initializeCard() {
  object().set_local_scale({-1, 1});
  // Drops the record of the last deal. Pointing at _ownCard is also the mark of an undealt image,
  // which press() tests.
  _card = &_ownCard;
  show(_card->BackSprite());
  _target = nullptr;
  _gameIsStart = false;
  _estVybran = false;
  _card->EstVybran(false);
}

void CardImageController::setImageCard() {
  const auto* image = object().get_component<engine::Image>();
  if (!image) return;
  // Judged by the picture on show, not by _estVybran: from the back, one call gives the front and
  // two give the back again.
  show(image->sprite() == _card->BackSprite() ? _card->Sprite() : _card->BackSprite());
}

void CardImageController::show(const engine::AssetRef<engine::Sprite>& sprite) {
  if (auto* image = object().get_component<engine::Image>()) image->set_sprite(sprite);
}

// An image the deal left without a record (more images than pictures) has no pair to show.
void CardImageController::press() {
  if (_estVybran || _card == &_ownCard) return;
  if (_memoryGameCtrl) _memoryGameCtrl->PlaySound(0);
  _target = &object();
}

void CardImageController::release(bool over_this_card) {
  if (!_target) return;
  if (!over_this_card || _estVybran) {
    _target = nullptr;
    return;
  }
  play(kClipToFront);
  if (!_firstCard) _firstCard = &object();
  _estVybran = true;
  if (_firstCard == &object()) return;  // the try waits for its second card

  const auto* first = _firstCard->get_component<CardImageController>();
  if (first && first->Card().Index() == Card().Index()) {
    _firstCard = nullptr;
    _target = nullptr;
    start_routine(PausePrav());
  } else {
    start_routine(Pause());
    if (_memoryGameCtrl) _memoryGameCtrl->ReportMistake();
  }
}

engine::Routine CardImageController::StartGameAnim() {
  if (_memoryGameCtrl) _memoryGameCtrl->DoNot(true);
  co_await wait_while_playing(object().get_component<engine::Animation>(), kLongestClip);
  if (_memoryGameCtrl) _memoryGameCtrl->DoNot(false);
}

engine::Routine CardImageController::Pause() {
  if (_memoryGameCtrl) _memoryGameCtrl->DoNot(true);
  co_await engine::wait_seconds(kPauseNePrav);
  if (auto* first = _firstCard ? _firstCard->get_component<CardImageController>() : nullptr) {
    first->EstVybran(false);
    first->play(kClipToBack);
  }
  _estVybran = false;
  play(kClipToBack);
  co_await wait_while_playing(object().get_component<engine::Animation>(), kLongestClip);
  _firstCard = nullptr;
  _target = nullptr;
  if (_memoryGameCtrl) _memoryGameCtrl->ProverkaEndGame();
}

engine::Routine CardImageController::PausePrav() {
  if (_memoryGameCtrl) _memoryGameCtrl->DoNot(true);
  co_await wait_while_playing(object().get_component<engine::Animation>(), kLongestClip);
  ++_endGameCount;
  if (_memoryGameCtrl) _memoryGameCtrl->DoNot(false);
}

void CardImageController::play(const char* clip) {
  if (auto* animation = object().get_component<engine::Animation>()) animation->play(clip);
}

bool CardImageController::clip_playing() const {
  const auto* animation = object().get_component<engine::Animation>();
  return animation && animation->is_playing();
}

bool CardImageController::pointer_over_this_card() const {
  const auto* input = engine().find_service<engine::Input>();
  const auto* own = object().get_component<engine::Collider>();
  return input && own && collider_under_pointer(*this, *input) == own;
}

void CardImageController::reflect(engine::TypeBuilder<CardImageController>& t) {
  t.op("initializeCard", &CardImageController::initializeCard);
  t.op(kSetImageCard, &CardImageController::setImageCard);
}

}  // namespace vetrik
