#include "games/pairs/memory_game_controller.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "games/common/tagged_items.h"
#include "games/pairs/card_image_controller.h"

namespace vetrik {

namespace {

constexpr const char* kType = "MemoryGameController";

CardImageController* card_of(engine::SceneObject* o) { return o ? o->get_component<CardImageController>() : nullptr; }

}  // namespace

void MemoryGameController::InitForStartGame() {
  CountMistakes(kKolvoOshibok);
  GameController::InitForStartGame();
  SetInterface();
  CardImageController::FirstCard(nullptr);
}

// Drawn as shuffles, which give every order of the records and every placing on the images alike,
// as drawing again until a free one comes up would, in a bounded number of draws. With fewer images
// than two a record, only the pairs that fit are dealt.
void MemoryGameController::SetInterface() {
  CardImageController::EndGameCount(0);
  _imageCardObject.clear();
  std::vector<CardImageController*> places;
  for (engine::SceneObject* o : scene().find_all_with_tag(CardImageController::kTag))
    if (CardImageController* card = card_of(o)) {
      _imageCardObject.push_back(o);
      places.push_back(card);
      card->initializeCard();
    }
  std::vector<Card*> order;
  for (Card& record : _cards) order.push_back(&record);
  engine::Random& random = engine().random();
  random.shuffle(order);
  random.shuffle(places);
  _pairsDealt = static_cast<int>(std::min(order.size(), places.size() / 2));
  for (int i = 0; i < _pairsDealt; ++i) {
    Card& record = *order[static_cast<std::size_t>(i)];
    record.Index(i + 1);
    for (std::size_t k = 0; k < 2; ++k) {
      CardImageController* place = places[static_cast<std::size_t>(2 * i) + k];
      place->Card(record);
      place->EstVybran(true);
    }
    record.EstVybran(true);
  }
  for (CardImageController* card : places) {
    card->show(_spriteBackCard);
    card->Card().BackSprite(_spriteBackCard);
    card->Card().EstVybran(false);
    card->EstVybran(false);
  }
  _focus.Set(_imageCardObject, _ramkaGO);
}

void MemoryGameController::ProverkaEndGame() { AfterReaction(); }

// The win waits for the game to be playable: before the first deal no pair is on the table.
void MemoryGameController::UpdateGame() {
  if (!FocusFree()) return;
  if (CardImageController::EndGameCount() >= _pairsDealt) {
    start_routine(EndGame());
    return;
  }
  handle_keys();
}


// The cursor moves while a pair's reaction plays; it turns a card only when the game takes input.
void MemoryGameController::handle_keys() {
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  engine::SceneObject* chosen = _focus.Read(*input).act;
  if (CardImageController* card = chosen && InputFree() ? card_of(chosen) : nullptr) {
    card->press();
    card->release(true);
  }
}

void MemoryGameController::reflect(engine::TypeBuilder<MemoryGameController>& t) {
  t.base<GameController>();
  t.field("_cards", &MemoryGameController::_cards);
  t.field("_spriteBackCard", &MemoryGameController::_spriteBackCard);
  t.field("_ramkaGO", &MemoryGameController::_ramkaGO);
}

namespace {

// The opening turns every card up at once for the child to remember the pictures; under this long
// a child of six has hardly looked at twelve of them.
constexpr float kShortestPeek = 2.0f;

bool turns_the_card(const engine::AnimationEvent& e) {
  const auto dot = e.call.rfind('.');
  return (dot == std::string::npos ? e.call : e.call.substr(dot + 1)) == CardImageController::kSetImageCard;
}

std::string clip_named(const char* clip) { return std::string("the clip \"") + clip + "\""; }

void check_card_clip(engine::SceneObject& o, const char* name, ContractReport& report) {
  // The card holds the input until each of its clips has ended.
  report.need_clip_within(o, kType, name, CardImageController::kLongestClip);
  const engine::AnimationClip& clip = *o.get_component<engine::Animation>()->get_clip(name);
  // The times the card turns: a clip played once stops at its length, and an event after it never comes.
  std::vector<float> turns;
  for (const engine::AnimationEvent& e : clip.events) {
    if (!turns_the_card(e)) continue;
    if (e.time > clip.length)
      report.problem(&o, kType,
                     clip_named(name) + " turns the card at " + engine::format_default(e.time) +
                         " s, after its end at " + engine::format_default(clip.length) + " s: that turn never comes");
    else
      turns.push_back(e.time);
  }
  const int n = static_cast<int>(turns.size());
  const bool opening = std::string_view(name) == CardImageController::kClipStart;
  if (opening && n % 2 != 0)
    report.problem(&o, kType, clip_named(name) + " calls setImageCard " + std::to_string(n) +
                                  " times: the card would end the opening face up");
  else if (opening && n == 0)
    report.problem(&o, kType, clip_named(name) + " never turns the card up: the child has no pictures to remember");
  else if (opening && turns[1] - turns[0] < kShortestPeek)
    report.problem(&o, kType,
                   clip_named(name) + " shows the card's picture for " + engine::format_default(turns[1] - turns[0]) +
                       " s: too short for a child to remember it");
  else if (!opening && n != 1)
    report.problem(&o, kType, clip_named(name) + " calls setImageCard " + std::to_string(n) +
                                  " times; it must turn the card once");
  report.need_seen_after(o, kType, {{&clip, clip_named(name) + " (" + clip.path() + ")"}}, "the card", "");
}

// A clip the cards share is looked at on the first card that plays it.
void check_card(engine::SceneObject& o, ContractReport& report, std::set<const engine::AnimationClip*>& checked) {
  report.need_component<engine::Image>(o, kType, "Image");
  report.need_component<engine::Collider>(o, kType, "2D collider");
  for (const char* clip : {CardImageController::kClipStart, CardImageController::kClipToFront,
                           CardImageController::kClipToBack})
    if (report.need_clip(o, kType, clip) &&
        checked.insert(o.get_component<engine::Animation>()->get_clip(clip).get()).second)
      check_card_clip(o, clip, report);
}

}  // namespace

void MemoryGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  const auto games = scene.components_of<MemoryGameController>(true);
  if (games.empty()) return;
  // The deal takes every card image of the scene.
  const auto images = tagged_items<CardImageController>(scene, report, kType, CardImageController::kTag,
                                                        "CardImageController", "the deal never finds it");
  std::set<const engine::AnimationClip*> checked;
  for (engine::SceneObject* o : images) check_card(*o, report, checked);
  for (MemoryGameController* game : games) {
    engine::SceneObject& o = game->object();
    // The cards find their game by this name.
    if (auto* named = report.need_object(scene, &o, kType, kName))
      report.need_component<MemoryGameController>(*named, kType, kType);
    const std::size_t pictures = game->_cards.size();
    const std::size_t m = images.size();
    if (m % 2 != 0)
      report.problem(&o, kType, "has " + std::to_string(m) + " card images, an odd number: one card can never find its pair");
    if (pictures == 0)
      report.problem(&o, kType, "has no card in _cards");
    else if (pictures < m / 2)
      report.problem(&o, kType, "has " + std::to_string(pictures) + " pictures for " + std::to_string(m / 2) +
                                    " pairs of cards: the cards left over can never be turned");
    else if (pictures > m / 2)
      report.problem(&o, kType, "has " + std::to_string(pictures) + " pictures for " + std::to_string(m / 2) +
                                    " pairs of cards: " + std::to_string(pictures - m / 2) + " of them are never dealt");
    if (!game->_spriteBackCard) report.problem(&o, kType, "_spriteBackCard is not set: the cards have no back");
    // Two pairs alike would look like one pair and not match; a front like the back, like a card
    // still face down.
    std::vector<ContractReport::Told> faces;
    for (std::size_t i = 0; i < pictures; ++i) {
      const auto& sprite = game->_cards[i].Sprite();
      const std::string which = "_cards entry " + std::to_string(i);
      if (!sprite)
        report.problem(&o, kType, which + " has no _sprite: its cards would show nothing");
      else if (game->_spriteBackCard && sprite->path() == game->_spriteBackCard->path())
        report.problem(&o, kType, which + " shows the back picture on its front: face up, its cards look face down");
      else
        faces.push_back({&o, sprite->path()});
    }
    report.need_distinct(faces, kType, "one of the _cards", "picture");
    // Where the deal puts the cards is where the scene lays them: the card images do not move.
    engine::SceneObject* board = o.find_child("Board");
    report.need_reachable(images, kType, "the card", board ? board : (o.has_rect() ? &o : nullptr));
    if (!game->_ramkaGO)
      report.problem(&o, kType, "_ramkaGO is not set: the key cursor cannot be shown");
  }
}

}  // namespace vetrik
