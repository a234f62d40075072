// The word search in the fixture level (a 4 x 4 grid on a panel at 0.8): the deal of a puzzle onto
// the cells, dragging along rows and columns, what a drag may and may not add, the check of a released
// selection, the pause during a drag, the clock running out and the win.
#include <set>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/utf8.h"
#include "game/level/shell_fixture.h"
#include "games/lines/letter_grid.h"
#include "games/common/line.h"
#include "games/lines/poisk_slova_game_controller.h"
#include "games/lines/poisk_slova_image_controller.h"

namespace {

using vetrik::ApplicationController;
using vetrik::PoiskSlovaGameController;
using vetrik::PoiskSlovaImageController;

constexpr const char* kGame = "/PoiskSlovaGame";
constexpr const char* kScene = "scenes/words.yaml";

struct Cell {
  int row;
  int col;
};

class WordsTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override { load_file(kScene); }

  PoiskSlovaGameController& game() { return *h.component<PoiskSlovaGameController>(kGame); }
  std::string cell_path(Cell c) {
    return std::string(kGame) + "/Bukva" + std::to_string(c.row) + "_" + std::to_string(c.col);
  }
  PoiskSlovaImageController& cell(Cell c) { return *h.component<PoiskSlovaImageController>(cell_path(c)); }
  engine::Vec2 at(Cell c) { return object(cell_path(c)).world_position(); }
  std::string letter(Cell c) { return label(cell_path(c) + "/Text"); }
  bool blue(Cell c) {
    return object(cell_path(c)).get_component<engine::Image>()->color() == PoiskSlovaImageController::kSiniy;
  }
  // The grid's letters, row by row, as the cells show them.
  std::string shown_grid() {
    std::string out;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) out += letter({r, c});
    return out;
  }
  // The letters of the selection now.
  std::string selection() {
    std::string out;
    for (engine::SceneObject* o : PoiskSlovaImageController::Slovo())
      engine::utf8_append(out, o->get_component<PoiskSlovaImageController>()->Bukva().BukvaText());
    return out;
  }
  // Presses on the first cell, moves over the others one frame each, and (if asked) lets go on the last.
  void drag(const std::vector<Cell>& path, bool release = true) {
    h.pointer_down(at(path.front()));
    h.step();
    for (std::size_t i = 1; i < path.size(); ++i) {
      h.pointer_move(at(path[i]));
      h.step();
    }
    if (!release) return;
    h.pointer_up(at(path.back()));
    h.step();
    h.step();
  }
  // Where the word reads in the puzzle on show, as cells.
  std::vector<Cell> place_of(const std::string& word) {
    std::vector<vetrik::LetterCell> cells;
    std::u32string letters;
    for (engine::SceneObject* o : game().image_bukvy_object()) {
      auto* c = o->get_component<PoiskSlovaImageController>();
      cells.push_back(c->cell());
      letters += c->Bukva().BukvaText();
    }
    const auto places = vetrik::word_places(cells, letters, engine::utf8_decode(engine::to_upper_utf8(word)));
    EXPECT_FALSE(places.empty()) << word;
    std::vector<Cell> out;
    if (places.empty()) return out;
    for (std::size_t i : places.front()) out.push_back({static_cast<int>(i) / 4, static_cast<int>(i) % 4});
    return out;
  }
  const engine::LineRenderer* line(int n) {
    engine::SceneObject* o = object(kGame).find_child("Line" + std::to_string(n));
    return o ? o->get_component<engine::LineRenderer>() : nullptr;
  }
  // Which puzzle is on show: 0 when the grid starts with ГАЗ, 1 when with СНЕГ.
  int puzzle() { return shown_grid().starts_with("ГАЗ") ? 0 : 1; }
  int sounds_of_game(int index) {
    int n = 0;
    for (const auto& p : h.sounds()) n += p.source_path == kGame && p.index == index;
    return n;
  }
};

TEST_F(WordsTest, APuzzleIsDealtOntoTheCellsRowByRowInCapitalsAndItsWordsListed) {
  play_to_game();
  const std::vector<std::string> grids = {"ГАЗКДОМЫЛУЧЬСНЕГ", "СНЕГГАЗКДОМЫЛУЧЬ"};
  EXPECT_EQ(shown_grid(), grids[static_cast<std::size_t>(puzzle())]);
  EXPECT_EQ(game().random_poisk_slova_games().size(), 2u);
  EXPECT_EQ(game().image_bukvy_object().size(), 16u);
  EXPECT_EQ(game().slova(), (std::vector<std::string>{"газ", "ДОМ", "снег"}));
  EXPECT_EQ(label("/PoiskSlovaGame/Slovo1"), "ГАЗ");
  EXPECT_EQ(label("/PoiskSlovaGame/Slovo3"), "СНЕГ");
  // Each puzzle comes first for some seeds.
  std::set<int> first;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    h.engine().random().seed(seed);
    game().SetInterface();
    first.insert(puzzle());
  }
  EXPECT_EQ(first.size(), 2u);
}

// A word dragged in any case of the content is found: the line turns green and stays, the letters
// stay chosen and its name in the list turns green; the press and the release are heard.
TEST_F(WordsTest, AWordDraggedAlongARowOrAColumnIsFoundAndKept) {
  play_to_game();
  const std::vector<Cell> gaz = place_of("газ");
  drag(gaz);
  EXPECT_EQ(sounds_of_game(0), 1);
  EXPECT_EQ(sounds_of_game(1), 1);
  EXPECT_EQ(game().slova(), (std::vector<std::string>{"ДОМ", "снег"}));
  ASSERT_NE(line(0), nullptr);
  EXPECT_EQ(line(0)->start_color(), game().ColorPravLine());
  EXPECT_EQ(line(0)->position_count(), 3);
  EXPECT_EQ(line(0)->position(2), at(gaz.back()));
  for (Cell c : gaz) {
    EXPECT_TRUE(blue(c));
    EXPECT_TRUE(cell(c).EstVybran());
  }
  EXPECT_EQ(object("/PoiskSlovaGame/Slovo1").get_component<engine::Text>()->color(), game().ColorPrav());

  // A column: Д О Л of the grid's first column is no word, so it goes; the column word ДОМ is found.
  const std::vector<Cell> dom = place_of("дом");
  drag(dom);
  EXPECT_EQ(game().slova(), std::vector<std::string>{"снег"});
  ASSERT_NE(line(1), nullptr);
  EXPECT_EQ(line(1)->end_color(), game().ColorPravLine());
}

TEST_F(WordsTest, AnythingElseIsClearedAndItsLineGoes) {
  play_to_game();
  const std::vector<Cell> gaz = place_of("газ");
  // The first two letters of the word, and a single letter.
  for (const std::vector<Cell>& path : {std::vector<Cell>{gaz[0], gaz[1]}, std::vector<Cell>{gaz[2]}}) {
    drag(path);
    EXPECT_EQ(line(0), nullptr);
    for (Cell c : path) {
      EXPECT_FALSE(blue(c));
      EXPECT_FALSE(cell(c).EstVybran());
    }
    EXPECT_EQ(game().slova().size(), 3u);
  }
  // A press and a release in one frame check the letter at once.
  h.pointer_down(at(gaz[0]));
  h.pointer_up(at(gaz[0]));
  h.step(2);
  EXPECT_FALSE(blue(gaz[0]));
  EXPECT_FALSE(PoiskSlovaImageController::Proverka());
  EXPECT_EQ(line(0), nullptr);
  // A press beside the letters draws nothing.
  h.tap(engine::Vec2{600, -400});
  EXPECT_EQ(line(0), nullptr);
  EXPECT_EQ(sounds_of_game(0), 3);
}

// The puzzle with ГАЗК in its first row (the first one), row by row: ГАЗК, ДОМЫ, ЛУЧЬ, СНЕГ. No
// case spells a word, so each is cleared when let go.
TEST_F(WordsTest, ADragAddsOnlyTheNextNeighbourAndTakesBackTheLastLetter) {
  play_to_game();
  h.engine().random().seed(1);
  while (puzzle() != 0) game().SetInterface();
  struct Case {
    const char* what;
    std::vector<Cell> path;
    std::string chosen;
  };
  const std::vector<Case> cases = {
      {"down a column", {{0, 0}, {1, 0}, {2, 0}}, "ГДЛ"},
      {"back onto the letter before takes the last one back", {{0, 0}, {0, 1}, {0, 2}, {0, 1}}, "ГА"},
      {"back twice, then on again", {{0, 0}, {0, 1}, {0, 2}, {0, 1}, {0, 0}, {1, 0}}, "ГД"},
      {"onto an earlier chosen letter does nothing", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, "ГАОД"},
      {"a diagonal letter is never added", {{0, 0}, {1, 1}}, "Г"},
      {"a letter two places away is never added", {{0, 0}, {0, 2}}, "Г"},
      {"a skipped cell adds nothing until a neighbour is reached", {{0, 0}, {0, 2}, {0, 1}}, "ГА"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drag(c.path, false);
    EXPECT_EQ(selection(), c.chosen);
    EXPECT_EQ(game().LineRend()->position_count(), static_cast<int>(engine::utf8_length(c.chosen)));
    EXPECT_EQ(game().CountVyd(), static_cast<int>(engine::utf8_length(c.chosen)) - 1);
    h.pointer_up(at(c.path.back()));
    h.step(2);
  }
  // Found letters neither start nor join a selection.
  drag({{0, 0}, {0, 1}, {0, 2}});
  ASSERT_EQ(game().slova().size(), 2u);
  drag({{0, 1}, {1, 1}}, false);
  EXPECT_EQ(game().LineRend(), nullptr);
  EXPECT_FALSE(blue({1, 1}));
  h.pointer_up(at({1, 1}));
  h.step(2);
  drag({{1, 2}, {1, 1}, {0, 1}}, false);
  EXPECT_EQ(selection(), "МО");
  h.pointer_up(at({0, 1}));
  h.step(2);
  EXPECT_TRUE(blue({0, 1}));
  EXPECT_FALSE(blue({1, 1}));
}

// A pause ends the selection: it is checked once the game goes on.
TEST_F(WordsTest, APauseDuringADragEndsTheSelectionAndItIsCheckedAfter) {
  play_to_game();
  const std::vector<Cell> gaz = place_of("газ");
  drag(gaz, false);
  canvas().Pause();
  h.step();
  EXPECT_TRUE(PoiskSlovaImageController::Proverka());
  h.pointer_move(at(place_of("дом").front()));
  h.step();
  h.pointer_up(at(place_of("дом").front()));
  h.step();
  EXPECT_EQ(selection(), "ГАЗ");
  EXPECT_EQ(game().slova().size(), 3u);
  canvas().Resume();
  h.step(2);
  EXPECT_FALSE(PoiskSlovaImageController::Proverka());
  EXPECT_EQ(game().slova().size(), 2u);
}

// The clock runs out in the middle of a drag: the game ends with the restart panel, its lines go,
// and the game dealt again takes a new selection.
TEST_F(WordsTest, WhenTheMinuteRunsOutTheGameRestartsWithAFreshDeal) {
  play_to_game();
  drag(place_of("газ"));
  ASSERT_TRUE(step_until([&] { return vremia().Sec() >= 59; }, 60 * 70));
  drag({place_of("дом")[0], place_of("дом")[1]}, false);
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/LevelMainCanvas/RestartGamePanel"));
  h.pointer_up(at({0, 0}));
  h.step();
  EXPECT_FALSE(vetrik::Line::DelLine());
  canvas().ResumeFromRestartGame();
  wait_for_rules();
  EXPECT_EQ(object(kGame).find_child("Line0"), nullptr);
  EXPECT_EQ(object(kGame).find_child("Line1"), nullptr);
  close_rules();
  EXPECT_EQ(game().slova().size(), 3u);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(blue({r, c}));
  drag(place_of("снег"));
  EXPECT_EQ(game().slova().size(), 2u);
}

TEST_F(WordsTest, FindingEveryWordWinsAndTheLinesShrinkAway) {
  play_to_game();
  for (const char* word : {"газ", "дом", "снег"}) drag(place_of(word));
  EXPECT_TRUE(vetrik::Line::DelLine());
  h.step_seconds(0.3f);
  EXPECT_EQ(object(kGame).find_child("Line0"), nullptr);
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
  EXPECT_FALSE(vetrik::Line::DelLine());
}

}  // namespace
