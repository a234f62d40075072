// Memory content the game cannot deal or turn, each made by changing the real content in one place,
// and what `vetrik --check` says about it.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

// Each case holds a label, the edits (file, text to find, replacement) and text expected in the
// report. The card counts follow from rows times columns: 3 by 4 gives 12 cards, so 6 pairs, and
// one picture less leaves 5; 2 rows give 8 cards and 4 pairs, so 2 of the 6 pictures stay over; 1
// by 13 is odd. Turns are counted per clip: the opening has two, at 0.25 s and 3.75 s, and with
// the second gone a single turn leaves the card face up. Renaming the panel also changes
// _nextPanel, so that the path still leads to it and only the name is at fault.
TEST(MemoryContractTest, CardsThePicturesCannotFillAndTurnsThatShowNothingAreReported) {
  const std::vector<BrokenContent> cases = {
      {"fewer pictures than pairs of cards",
       {{"scenes/level2.yaml", "          - _sprite: pictures/games/memory/pipe.svg\n", ""}},
       "/MemoryGame [MemoryGameController]: has 5 pictures for 6 pairs of cards: the cards left over can never be turned"},
      {"more pictures than pairs of cards",
       {{"prefabs/memory_panel.yaml", "rows: 3", "rows: 2"}},
       "/MemoryGame [MemoryGameController]: has 6 pictures for 4 pairs of cards: 2 of them are never dealt"},
      {"an odd number of cards",
       {{"prefabs/memory_panel.yaml", "rows: 3\n        columns: 4", "rows: 1\n        columns: 13"}},
       "[MemoryGameController]: has 13 card images, an odd number: one card can never find its pair"},
      {"two pairs with one picture",
       {{"scenes/level2.yaml", "_sprite: pictures/games/memory/pipe.svg", "_sprite: pictures/games/memory/flame.svg"}},
       "/MemoryGame [MemoryGameController]: one of the _cards has the same picture as /MemoryGame "
       "(«pictures/games/memory/flame.svg»): a child cannot tell them apart"},
      {"a pair without a picture",
       {{"scenes/level2.yaml", "_sprite: pictures/games/memory/pipe.svg", "_sprite: ~"}},
       "_cards entry 5 has no _sprite: its cards would show nothing"},
      {"a turn that never shows the picture",
       {{"clips/memory/card_anim_start.yaml", "events:\n  - {time: 0.2, call: CardImageController.setImageCard}\n", ""}},
       "/MemoryGame/Card1 [MemoryGameController]: the clip \"CardAnimStart\" calls setImageCard 0 times; it must turn the card once"},
      {"an opening that ends face up",
       {{"clips/memory/card_anim.yaml", "  - {time: 3.75, call: CardImageController.setImageCard}\n", ""}},
       "the clip \"CardAnim\" calls setImageCard 1 times: the card would end the opening face up"},
      {"a card image without its turning clips",
       {{"prefabs/memory_panel.yaml", ", clips/memory/card_anim_end.yaml]", "]"}},
       "/MemoryGame/Card12 [MemoryGameController]: the Animation of /MemoryGame/Card12 has no clip \"CardAnimEnd\""},
      {"a card image without its tag",
       {{"prefabs/memory_panel.yaml", "tag: CardImage", "tag: Card"}},
       "/MemoryGame/Card1 [MemoryGameController]: is not tagged \"CardImage\": the deal never finds it"},
      {"the panel renamed, so the cards cannot find their game",
       {{"prefabs/memory_panel.yaml", "name: MemoryGame", "name: Memory"},
        {"scenes/level2.yaml", "_nextPanel: /MemoryGame", "_nextPanel: /Memory"}},
       "/Memory [MemoryGameController]: needs an object \"MemoryGame\" in the scene"},
  };
  // Some expected texts leave out the object's path and start inside the message, so they can only
  // be looked for as part of a report. The numbers in them come from the real content: another
  // grid, picture count or clip time there means new expected texts here.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

TEST(MemoryContractTest, CardsOutOfReachPairsAlikeAndCardClipsThatLockOrHideAreReported) {
  // Shared start of the clip messages, which name the first card. The layout cases name other
  // cards and spell out their own paths.
  const std::string card = "/MemoryGame/Card1 [MemoryGameController]: ";
  // The line break inside a search text is part of the match: without it "clip: CardAnim" would
  // also fit the start of "clip: CardAnimStart", and the added wrap line would not stand on its
  // own. The short showing is the gap between the two turns: 0.375 - 0.25 = 0.125 s.
  const std::vector<BrokenContent> cases = {
      {"a pair showing the back's picture, so that it looks face down when up",
       {{"scenes/level2.yaml", "_sprite: pictures/games/memory/pipe.svg", "_sprite: pictures/games/memory/card_back.svg"}},
       "_cards entry 5 shows the back picture on its front: face up, its cards look face down"},
      {"rows of cards put on one another (a digit dropped from the spacing)",
       {{"prefabs/memory_panel.yaml", "spacing: [265, 275]", "spacing: [265, 27]"}},
       "/MemoryGame/Card5 [MemoryGameController]: the card covers /MemoryGame/Card1: a tap on the shared part reaches "
       "only one of them"},
      {"the cards moved down past the board's edge",
       {{"prefabs/memory_panel.yaml", "origin: [0, -8]", "origin: [0, -50]"}},
       "/MemoryGame/Card9 [MemoryGameController]: the card lies beyond the board /MemoryGame/Board"},
      {"the cards moved off the picture",
       {{"prefabs/memory_panel.yaml", "origin: [0, -8]", "origin: [0, -180]"}},
       "/MemoryGame/Card9 [MemoryGameController]: the card lies beyond the picture's edge: a child cannot reach it"},
      {"an opening that loops, so the cards never stop turning",
       {{"clips/memory/card_anim.yaml", "clip: CardAnim\n", "clip: CardAnim\nwrap: loop\n"}},
       card + "the clip \"CardAnim\" never ends (it is not played once); the game waits 6 s for it"},
      {"an opening longer than the cards wait for it (a 0 too many)",
       {{"clips/memory/card_anim.yaml", "length: 4\n", "length: 40\n"}},
       card + "the clip \"CardAnim\" lasts 40 s; the game waits 6 s for it"},
      {"a turn that loops, so a turned card flips for ever",
       {{"clips/memory/card_anim_start.yaml", "clip: CardAnimStart\n", "clip: CardAnimStart\nwrap: ping_pong\n"}},
       card + "the clip \"CardAnimStart\" never ends (it is not played once); the game waits 6 s for it"},
      {"an opening cut short before its second turn, so the cards stay face up",
       {{"clips/memory/card_anim.yaml", "length: 4\n", "length: 3.5\n"}},
       card + "the clip \"CardAnim\" turns the card at 3.75 s, after its end at 3.5 s: that turn never comes"},
      {"an opening that turns the card back at once (3.75 written 0.375)",
       {{"clips/memory/card_anim.yaml", "{time: 3.75,", "{time: 0.375,"}},
       card + "the clip \"CardAnim\" shows the card's picture for 0.125 s: too short for a child to remember it"},
      {"an opening without its turns, so nothing is shown to remember",
       {{"clips/memory/card_anim.yaml",
         "events:\n  - {time: 0.25, call: CardImageController.setImageCard}\n"
         "  - {time: 3.75, call: CardImageController.setImageCard}\n",
         ""}},
       card + "the clip \"CardAnim\" never turns the card up: the child has no pictures to remember"},
      {"a turn back that ends edge-on (its last key lost)",
       {{"clips/memory/card_anim_end.yaml", "keys: [[0, 1], [0.2, 0], [0.4, 1]]", "keys: [[0, 1], [0.2, 0]]"}},
       card + "the clip \"CardAnimEnd\" (clips/memory/card_anim_end.yaml) leaves the card flat (scale.x 0), so it is "
              "not seen"},
  };
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
