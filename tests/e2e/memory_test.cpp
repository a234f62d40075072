// The memory cards of level 2 from the real content, through the headless harness: the level opened
// at the cards and their rules closed, every pair found for the dialogue before the word search, and
// three wrong pairs for the restart panel and a fresh deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/camera_crop.h"
#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/level2_play.h"
#include "games/pairs/card_image_controller.h"
#include "games/pairs/memory_game_controller.h"
#include "level/level_canvas_controller.h"

namespace {

using vetrik::CardImageController;

constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class RealMemory : public game_test::GameTest {
 protected:
  RealMemory() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::MemoryGameController& game() { return *h.component<vetrik::MemoryGameController>("/MemoryGame"); }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  std::vector<CardImageController*> cards() { return level2_play::cards(h); }
  // Level 2 opened at its memory cards, on to their taking input: the rules closed with Return, the
  // opening (every picture on show, then face down) over.
  void reach_the_cards() {
    ASSERT_TRUE(level2_play::reach(h, level2_play::Game::Memory)) << "the memory cards never took input";
  }
  void turn(CardImageController* card, float seconds) { ASSERT_TRUE(level2_play::turn(h, card, seconds)); }
  std::string shown(CardImageController* card) {
    const auto& sprite = card->object().get_component<engine::Image>()->sprite();
    return sprite ? sprite->path() : std::string();
  }
};

TEST_F(RealMemory, EveryPairFoundWithoutAMistakeLeadsToTheWordSearchDialogue) {
  ASSERT_NO_FATAL_FAILURE(reach_the_cards());
  ASSERT_EQ(cards().size(), 12u);
  EXPECT_EQ(game().pairs_dealt(), 6);
  for (CardImageController* c : cards()) EXPECT_EQ(shown(c), "pictures/games/memory/card_back.svg");
  for (CardImageController* c : cards()) {
    if (c->EstVybran()) continue;
    turn(c, 0.5f);
    for (CardImageController* mate : cards())
      if (mate != c && mate->Card().Index() == c->Card().Index()) turn(mate, 0.6f);
  }
  EXPECT_EQ(CardImageController::EndGameCount(), 6);
  ASSERT_TRUE(step_until([&] { return !active("/MemoryGame"); }));
  EXPECT_TRUE(active("/WordsDialoguePanel"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 0);
  EXPECT_FALSE(canvas().EstRestart());
}

TEST_F(RealMemory, ThreeWrongPairsBringTheRestartPanelAndConfirmingDealsAgain) {
  ASSERT_NO_FATAL_FAILURE(reach_the_cards());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(level2_play::wrong_pair(h));
  ASSERT_TRUE(step_until([&] { return active(kRestart); }));
  EXPECT_FALSE(active("/MemoryGame"));
  ASSERT_TRUE(h.tap("RestartButton"));
  h.step();
  EXPECT_TRUE(active("/MemoryGame"));
  EXPECT_TRUE(canvas().EstRestart());
  EXPECT_EQ(canvas().KolOshibok(), 3);
  ASSERT_TRUE(step_until([&] { return panel_play::rules_ready(h); }));
  for (CardImageController* c : cards()) {
    EXPECT_FALSE(c->EstVybran());
    EXPECT_EQ(shown(c), "pictures/games/memory/card_back.svg");
  }
  h.press_key(engine::Key::Return);
  ASSERT_TRUE(step_until([&] { return !game().DoNot(); }, 60 * 6));
  EXPECT_EQ(CardImageController::EndGameCount(), 0);
}

}  // namespace
