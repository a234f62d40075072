// The word search of level 2 from the real content, through the headless harness, the level opened
// at the game: the puzzle on the cells is the puzzle's own string, every word is found by a
// drag to the win and on to the quiz, and the minute running out brings the restart panel and a new
// deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/camera_crop.h"
#include "engine/io/key.h"
#include "engine/ui/utf8.h"
#include "game/game_test.h"
#include "game/level2_play.h"
#include "games/lines/poisk_slova_game_controller.h"
#include "level/level_canvas_controller.h"
#include "level/vremia_controller.h"

namespace {

using vetrik::PoiskSlovaGameController;

constexpr const char* kGame = "/PoiskSlovaGame";

class RealWords : public game_test::GameTest {
 protected:
  RealWords() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  PoiskSlovaGameController& game() { return *h.component<PoiskSlovaGameController>(kGame); }
  // Level 2 opened at the word search, on to the game being playable.
  void reach_the_word_search() {
    ASSERT_TRUE(level2_play::reach(h, level2_play::Game::Words)) << "the word search's rules never came";
    ASSERT_TRUE(canvas().GameIsStart());
  }
  std::string shown() { return level2_play::letters_shown(h); }
  void find(const std::string& word) { ASSERT_TRUE(level2_play::find_word(h, word)) << word; }
};

TEST_F(RealWords, EveryWordFoundWinsTheGameAndTheLevelGoesOnToTheQuiz) {
  ASSERT_NO_FATAL_FAILURE(reach_the_word_search());
  ASSERT_EQ(game().random_poisk_slova_games().size(), 2u);
  // The cells show the puzzle's own string, and the grid holds its words.
  const vetrik::PoiskSlovaGame& puzzle = *game().random_poisk_slova_games().front();
  EXPECT_EQ(shown(), engine::to_upper_utf8(puzzle.Bukvy()));
  const std::vector<std::string> words = game().slova();
  EXPECT_EQ(words, (std::vector<std::string>{"МЕТАН", "ГАЗ", "АТОМ", "ВОДОРОД", "УГЛЕРОД", "ПЛАМЯ"}));
  for (std::size_t k = 0; k < words.size(); ++k) {
    SCOPED_TRACE(words[k]);
    ASSERT_NO_FATAL_FAILURE(find(words[k]));
    EXPECT_EQ(game().slova().size(), words.size() - k - 1);
  }
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
  EXPECT_TRUE(active("/QuizDialoguePanel"));
  EXPECT_EQ(canvas().KolOshibok(), 0);
  EXPECT_TRUE(level2_play::start_game(h, level2_play::Game::Quiz)) << "the quiz never came";
}

TEST_F(RealWords, TheMinuteRunningOutRestartsTheGameWithItsRulesAndAFullList) {
  ASSERT_NO_FATAL_FAILURE(reach_the_word_search());
  ASSERT_NO_FATAL_FAILURE(find("ГАЗ"));
  ASSERT_EQ(game().slova().size(), 5u);
  ASSERT_TRUE(step_until([&] { return active("/LevelMainCanvas/RestartGamePanel"); }, 60 * 62));
  EXPECT_TRUE(active("/LevelMainCanvas/RestartGamePanel/Panel/MessageVremia"));
  EXPECT_FALSE(active(kGame));
  ASSERT_TRUE(h.tap("RestartButton"));
  ASSERT_TRUE(step_until([&] { return panel_play::rules_ready(h); }));
  h.press_key(engine::Key::Return);
  EXPECT_EQ(canvas().GetSecVremiaPanel(), 0.0f);
  EXPECT_EQ(game().slova().size(), 6u);
  EXPECT_EQ(shown(), engine::to_upper_utf8(game().random_poisk_slova_games().front()->Bukvy()));
  ASSERT_NO_FATAL_FAILURE(find("ПЛАМЯ"));
  EXPECT_EQ(game().slova().size(), 5u);
}

}  // namespace
