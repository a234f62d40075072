// The word search of level 2 from the real content, through the headless harness: the puzzle on the
// cells is the puzzle's own string, every word is found by a drag to the win and the award, and the
// minute running out brings the restart panel and a new deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/camera_crop.h"
#include "app/scene_numbers.h"
#include "engine/io/key.h"
#include "engine/ui/utf8.h"
#include "game/game_test.h"
#include "games/lines/letter_grid.h"
#include "games/lines/poisk_slova_game_controller.h"
#include "games/lines/poisk_slova_image_controller.h"
#include "level/level_canvas_controller.h"
#include "level/vremia_controller.h"

namespace {

using vetrik::PoiskSlovaGameController;
using vetrik::PoiskSlovaImageController;

constexpr int kLevel2 = vetrik::scenes::kFirstLevel + 1;
constexpr const char* kGame = "/PoiskSlovaGame";

class WordSearchGame : public game_test::GameTest {
 protected:
  WordSearchGame() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  PoiskSlovaGameController& game() { return *h.component<PoiskSlovaGameController>(kGame); }
  bool rules_ready() {
    return active("/LevelMainCanvas/PravilaGamePanel") && canvas().PravilaIsReady();
  }
  // Reads the dialogue with Space, as a child does, until the condition holds.
  bool read_dialogue_until(const std::function<bool()>& done, int max_frames = 60 * 120) {
    for (int frame = 0; frame < max_frames; frame += 12) {
      if (done()) return true;
      h.press_key(engine::Key::Space);
      h.step(10);
    }
    return done();
  }
  // Level 2 from its first sentence up to the word search being playable. When the level's games
  // are put in order, this is where the games before it are played.
  void reach_the_word_search() {
    ASSERT_NO_FATAL_FAILURE(load(kLevel2));
    ASSERT_TRUE(read_dialogue_until([&] { return rules_ready(); })) << "the word search's rules never came";
    h.press_key(engine::Key::Return);
    ASSERT_FALSE(active("/LevelMainCanvas/PravilaGamePanel"));
    ASSERT_TRUE(canvas().GameIsStart());
  }
  std::vector<vetrik::LetterCell> cells() {
    std::vector<vetrik::LetterCell> out;
    for (engine::SceneObject* o : game().image_bukvy_object())
      out.push_back(o->get_component<PoiskSlovaImageController>()->cell());
    return out;
  }
  // The letters the cells show, in the order the game found them.
  std::string shown() {
    std::string out;
    for (engine::SceneObject* o : game().image_bukvy_object()) out += o->child(0)->get_component<engine::Text>()->text();
    return out;
  }
  // Drags across the word's letters, one cell a frame, and lets go.
  void find(const std::string& word) {
    const auto places = vetrik::word_places(cells(), engine::utf8_decode(shown()), engine::utf8_decode(word));
    ASSERT_FALSE(places.empty()) << word;
    const auto& objects = game().image_bukvy_object();
    const auto& place = places.front();
    h.pointer_down(objects[place.front()]->world_position());
    h.step();
    for (std::size_t i : place) {
      h.pointer_move(objects[i]->world_position());
      h.step();
    }
    h.pointer_up(objects[place.back()]->world_position());
    h.step(2);
  }
};

TEST_F(WordSearchGame, EveryWordFoundWinsTheGameAndTheLevelGoesOnToItsAward) {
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
  ASSERT_TRUE(read_dialogue_until([&] { return active("/LevelMainCanvas/EndGamePanel"); }))
      << "the closing dialogue never led to the award";
  EXPECT_EQ(canvas().KolOshibok(), 0);
}

TEST_F(WordSearchGame, TheMinuteRunningOutRestartsTheGameWithItsRulesAndAFullList) {
  ASSERT_NO_FATAL_FAILURE(reach_the_word_search());
  ASSERT_NO_FATAL_FAILURE(find("ГАЗ"));
  ASSERT_EQ(game().slova().size(), 5u);
  ASSERT_TRUE(step_until([&] { return active("/LevelMainCanvas/RestartGamePanel"); }, 60 * 62));
  EXPECT_TRUE(active("/LevelMainCanvas/RestartGamePanel/Panel/MessageVremia"));
  EXPECT_FALSE(active(kGame));
  ASSERT_TRUE(h.tap("RestartButton"));
  ASSERT_TRUE(step_until([&] { return rules_ready(); }));
  h.press_key(engine::Key::Return);
  EXPECT_EQ(canvas().vremia_ctrl()->Sec(), 0.0f);
  EXPECT_EQ(game().slova().size(), 6u);
  EXPECT_EQ(shown(), engine::to_upper_utf8(game().random_poisk_slova_games().front()->Bukvy()));
  ASSERT_NO_FATAL_FAILURE(find("ПЛАМЯ"));
  EXPECT_EQ(game().slova().size(), 5u);
}

}  // namespace
