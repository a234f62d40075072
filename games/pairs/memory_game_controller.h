#pragma once
// The memory game: pairs of picture cards lie face down and the player turns two at a time. A right
// pair stays face up, a wrong one is turned back and counts a mistake; every pair up wins, three
// mistakes restart. The controller is on the panel's object "MemoryGame"; it deals the records of
// _cards onto the card images (CardImageController, tagged "CardImage"), two images a record, and
// decides the end. The cards read the pointer themselves.
//
// Keys: the arrows move a cursor (the frame _ramkaGO) from card to card, Return or Space turns the
// card under it, as a tap does.
#include <vector>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"
#include "games/common/game_controller.h"
#include "games/common/key_focus.h"
#include "games/pairs/card.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace vetrik {

class CardImageController;

class MemoryGameController : public GameController {
 public:
  static constexpr const char* kName = "MemoryGame";
  static constexpr int kKolvoOshibok = 3;

  // Three mistakes allowed, then the deal.
  void InitForStartGame() override;

  // The deal: every record on two free card images picked at random, the records in random order
  // numbered 1 to N in that order; every image then shows the back.
  void SetInterface();
  // After a wrong pair has been turned back: the restart once the mistakes reach the limit, else
  // the input is free again.
  void ProverkaEndGame();

  const std::vector<Card>& cards() const { return _cards; }
  const std::vector<engine::SceneObject*>& image_cards() const { return _imageCardObject; }
  // The pairs on the table: the records, or as many as the images can hold, whichever is fewer.
  int pairs_dealt() const { return _pairsDealt; }
  // The card under the key cursor, or nullptr while the cursor is not shown.
  engine::SceneObject* card_under_cursor() const { return _focus.Focused(); }

  static void reflect(engine::TypeBuilder<MemoryGameController>& t);
  // The cards and their clips, and content the game cannot deal: a number of images other than
  // two for every picture, a record without a picture, two records with one picture or one with
  // the back's; cards a tap cannot reach on the board; clips the cards wait for that do not end in
  // time, turn the card too often or too late, leave it flat, or show the pictures too briefly.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // The win once every pair dealt is up, then the keys.
  void UpdateGame() override;

 private:
  void handle_keys();

  std::vector<Card> _cards;
  std::vector<engine::SceneObject*> _imageCardObject;
  engine::AssetRef<engine::Sprite> _spriteBackCard;
  engine::SceneObject* _ramkaGO = nullptr;
  int _pairsDealt = 0;
  KeyFocus _focus;
};

}  // namespace vetrik
