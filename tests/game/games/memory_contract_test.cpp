// Memory content the game cannot deal or turn, each made by changing the real content in one place,
// and what `vetrik --check` says about it.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

// Each case gives a title, the edits that break the content (file, old text, new text) and the
// report expected for them. The panel's 3 rows of 4 columns make 12 cards, or 6 pairs, so removing
// one of the six pictures leaves 5 for 6, while 2 rows make 4 pairs and leave 2 pictures undealt.
// Entries count from zero: entry 5 is the sixth picture. The opening clip turns each card twice,
// so with one call removed it stops on the picture. Renaming the panel takes a second edit, which
// keeps _nextPanel pointing at it.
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
       "_cards entry 5 shows pictures/games/memory/flame.svg again: two pairs would look alike and not match"},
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
  // The edits apply to the content in the source tree; the macro is a string literal that the
  // compiler joins to "/content". The old texts carry the YAML's own indentation and line breaks,
  // so reformatting those files means updating the cases as well.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
