#pragma once
// One card image of the memory game (tagged "CardImage"): a UI image with a 2D collider for the hit
// test and an animation player with the clips "CardAnim" (the opening), "CardAnimStart" (the turn to
// the front) and "CardAnimEnd" (the turn to the back). It reads the pointer itself: a card pressed
// and released on itself turns face up; the second card of a try is compared with the first, a
// right pair stays up, a wrong one is turned back after a moment and counts a mistake.
//
// Only setImageCard shows the front, and no code calls it: the turning clips call it at the moment
// the card stands edge-on.
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"
#include "games/pairs/card.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace vetrik {

class MemoryGameController;

class CardImageController : public engine::Component {
 public:
  static constexpr const char* kTag = "CardImage";
  static constexpr const char* kClipStart = "CardAnim";
  static constexpr const char* kClipToFront = "CardAnimStart";
  static constexpr const char* kClipToBack = "CardAnimEnd";
  static constexpr const char* kSetImageCard = "setImageCard";
  // The longest the card waits for one of its clips (the opening peek is the longest).
  static constexpr float kLongestClip = 6.0f;

  // The record shown: the image's own empty one until the deal gives it one of the game's.
  vetrik::Card& Card() const { return *_card; }
  void Card(vetrik::Card& card) { _card = &card; }
  // During the deal: given a card; during play: face up.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }
  // Shared by every card image of the scene: the pairs found, and the first card of the try.
  static int EndGameCount() { return _endGameCount; }
  static void EndGameCount(int value) { _endGameCount = value; }
  static engine::SceneObject* FirstCard() { return _firstCard; }
  static void FirstCard(engine::SceneObject* value) { _firstCard = value; }

  void start() override;
  void update() override;
  void on_destroy() override;

  // Back to the start of a deal: mirrored, showing the back, taken by nothing, its own empty record.
  void initializeCard();
  // Swaps front and back.
  void setImageCard();
  // Puts the picture on the card's image.
  void show(const engine::AssetRef<engine::Sprite>& sprite);

  // A press on this card (the pointer, or Return on the key cursor): the press sound, and the card
  // becomes the target, unless it is face up.
  void press();
  // The release of the press: over this card, the target turns; elsewhere nothing happens.
  void release(bool over_this_card);

  // Only for the opening: input blocked until this card's clip has ended.
  engine::Routine StartGameAnim();
  // A wrong pair on the second card: both turn back after 1.5 s, then the mistakes are looked at.
  engine::Routine Pause();
  // A right pair on the second card: counted once its turn has ended.
  engine::Routine PausePrav();

  static void reflect(engine::TypeBuilder<CardImageController>& t);

 private:
  void play(const char* clip);
  bool clip_playing() const;
  bool pointer_over_this_card() const;

  vetrik::Card _ownCard;
  vetrik::Card* _card = &_ownCard;
  bool _estVybran = false;
  engine::SceneObject* _target = nullptr;
  bool _gameIsStart = false;
  MemoryGameController* _memoryGameCtrl = nullptr;

  static inline engine::SceneObject* _firstCard = nullptr;
  static inline int _endGameCount = 0;
};

}  // namespace vetrik
