// The word search in the fixture level (a 4 x 4 grid on a panel at 0.8): the deal of a puzzle onto
// the cells, dragging along rows and columns, what a drag may and may not add, the check of a released
// selection, the pause during a drag, the clock running out and the win; and in the real level 2, the
// same played with the keys, and the last word found as the minute runs out.
#include <set>
#include <string>
#include <vector>

#include "engine/io/key.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/utf8.h"
#include "game/game_test.h"
#include "game/key_play.h"
#include "game/level/shell_fixture.h"
#include "game/level2_play.h"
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
  h.step_seconds(1.05f);
  EXPECT_TRUE(vetrik::Line::DelLine());
  h.step_seconds(0.3f);
  EXPECT_EQ(object(kGame).find_child("Line0"), nullptr);
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
  EXPECT_FALSE(vetrik::Line::DelLine());
}

// Level 2 opened at the word search, played with the keys. Its grid is eight letters a row.
class WordsKeysTest : public game_test::GameTest {
 protected:
  static constexpr int kColumns = 8;
  WordsKeysTest() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) {}
  void SetUp() override { ASSERT_TRUE(level2_play::reach(h, level2_play::Game::Words)); }

  PoiskSlovaGameController& game() { return level2_play::words(h); }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  engine::SceneObject& frame() { return object(std::string(kGame) + "/Doska/Ramka"); }
  engine::SceneObject* at(Cell c) {
    return game().image_bukvy_object().at(static_cast<std::size_t>(c.row * kColumns + c.col));
  }
  bool frame_to(engine::SceneObject* letter) {
    return key_play::frame_to(h, [&] { return game().letter_under_frame(); }, letter);
  }
  bool blue(engine::SceneObject* letter) {
    return letter->get_component<engine::Image>()->color() == PoiskSlovaImageController::kSiniy;
  }
  // Where the word reads in the grid on show.
  std::vector<engine::SceneObject*> place_of(const std::string& word) {
    const auto places = vetrik::word_places(level2_play::letter_cells(h), engine::utf8_decode(level2_play::letters_shown(h)),
                                            engine::utf8_decode(word));
    std::vector<engine::SceneObject*> out;
    if (places.empty()) return out;
    for (std::size_t i : places.front()) out.push_back(game().image_bukvy_object()[i]);
    return out;
  }
  // Return on the word's first letter, the arrows along it; Return again ends it, if asked.
  void key_select(const std::vector<engine::SceneObject*>& letters, bool end = true) {
    ASSERT_FALSE(letters.empty());
    ASSERT_TRUE(frame_to(letters.front()));
    h.press_key(engine::Key::Return);
    for (std::size_t i = 1; i < letters.size(); ++i) ASSERT_TRUE(frame_to(letters[i])) << i;
    if (end) h.press_key(engine::Key::Return);
  }
  int sounds_of_game(int index) {
    int n = 0;
    for (const auto& p : h.sounds()) n += p.source_path == kGame && p.index == index;
    return n;
  }
};

TEST_F(WordsKeysTest, TheKeysAloneFindEveryWordAndWin) {
  EXPECT_FALSE(frame().active_self()) << "the Return that closed the rules shows no frame";
  const std::vector<std::string> list = game().slova();
  ASSERT_EQ(list.size(), 6u);
  for (std::size_t k = 0; k < list.size(); ++k) {
    SCOPED_TRACE(list[k]);
    const auto letters = place_of(list[k]);
    ASSERT_NO_FATAL_FAILURE(key_select(letters));
    EXPECT_EQ(game().slova().size(), list.size() - k - 1);
    EXPECT_EQ(sounds_of_game(0), static_cast<int>(k) + 1);
    EXPECT_EQ(sounds_of_game(1), static_cast<int>(k) + 1);
    const auto* line = object(kGame).find_child("Line" + std::to_string(k));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->get_component<engine::LineRenderer>()->position_count(), static_cast<int>(letters.size()));
    for (engine::SceneObject* l : letters) EXPECT_TRUE(blue(l));
    if (k + 1 < list.size()) {
      EXPECT_TRUE(frame().active_self());
    }
  }
  h.step_seconds(1.05f);  // the win's moment shows the finished board
  EXPECT_FALSE(frame().active_self()) << "the frame goes as the game ends";
  ASSERT_TRUE(step_until([&] { return active("/QuizDialoguePanel"); }, 300));
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
}

// From the bottom right corner, where no word of either puzzle reads in these steps: each selection
// ends with Return and is cleared.
TEST_F(WordsKeysTest, TheArrowsCarryASelectionAsADragDoesAndTheFrameStaysWhereItRefuses) {
  using engine::Key;
  struct Case {
    const char* what;
    std::vector<Key> keys;            // after Return on the start
    std::vector<Cell> chosen;         // the selection, in order
    Cell framed;                      // where the frame is
  };
  const Cell start{6, 7};
  const std::vector<Case> cases = {
      {"the arrows add the neighbours", {Key::Left, Key::Left, Key::Up}, {{6, 7}, {6, 6}, {6, 5}, {5, 5}}, {5, 5}},
      {"back onto the letter before takes the last one back", {Key::Left, Key::Left, Key::Right},
       {{6, 7}, {6, 6}}, {6, 6}},
      {"back to the start, then on another way", {Key::Left, Key::Right, Key::Up}, {{6, 7}, {5, 7}}, {5, 7}},
      {"onto an earlier chosen letter the frame stays", {Key::Left, Key::Up, Key::Right, Key::Down},
       {{6, 7}, {6, 6}, {5, 6}, {5, 7}}, {5, 7}},
      {"at the grid's edge the frame stays", {Key::Right, Key::Down}, {{6, 7}}, {6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(frame_to(at(start)));
    h.press_key(Key::Return);
    for (Key k : c.keys) h.press_key(k);
    std::vector<engine::SceneObject*> expected;
    for (Cell cell : c.chosen) expected.push_back(at(cell));
    EXPECT_EQ(PoiskSlovaImageController::Slovo(), expected);
    EXPECT_EQ(game().LineRend()->position_count(), static_cast<int>(expected.size()));
    EXPECT_EQ(game().letter_under_frame(), at(c.framed));
    h.press_key(Key::Space);
    EXPECT_EQ(game().LineRend(), nullptr);
    for (engine::SceneObject* l : expected) EXPECT_FALSE(blue(l));
    EXPECT_EQ(game().slova().size(), 6u);
  }
  // Found letters neither start a selection nor join one.
  const auto word = place_of(game().slova().front());
  ASSERT_NO_FATAL_FAILURE(key_select(word));
  ASSERT_EQ(game().slova().size(), 5u);
  const int presses = sounds_of_game(0);
  h.press_key(Key::Return);
  EXPECT_EQ(sounds_of_game(0), presses) << "Return on a found letter";
  EXPECT_EQ(game().LineRend(), nullptr);

  // A tap while the keys hold a selection open ends that one, leaving no letter chosen behind.
  ASSERT_TRUE(frame_to(at(start)));
  h.press_key(Key::Return);
  h.press_key(Key::Left);
  ASSERT_TRUE(h.tap(at({0, 0})->path()));
  h.step();
  EXPECT_EQ(game().LineRend(), nullptr);
  for (Cell c : {start, Cell{6, 6}, Cell{0, 0}}) EXPECT_FALSE(blue(at(c)));
  EXPECT_EQ(game().slova().size(), 5u);
}

// A pause ends a selection the keys hold open, as it ends a drag: it is checked once the game goes
// on, and the arrows wait meanwhile.
TEST_F(WordsKeysTest, APauseWhileAKeySelectionIsOpenEndsItAndItIsCheckedAfter) {
  const auto word = place_of(game().slova().front());
  ASSERT_NO_FATAL_FAILURE(key_select(word, false));
  canvas().Pause();
  h.step();
  EXPECT_TRUE(PoiskSlovaImageController::Proverka());
  engine::SceneObject* framed = game().letter_under_frame();
  h.press_key(engine::Key::Up);
  h.press_key(engine::Key::Return);
  EXPECT_EQ(game().letter_under_frame(), framed);
  EXPECT_EQ(game().slova().size(), 6u);
  canvas().Resume();
  h.step(2);
  EXPECT_FALSE(PoiskSlovaImageController::Proverka());
  EXPECT_EQ(game().slova().size(), 5u);
  h.press_key(engine::Key::Return);
  EXPECT_EQ(game().LineRend(), nullptr) << "the next Return on a found letter starts nothing";
}

// The last word ended in the frame the minute runs out is a win, not a restart.
TEST_F(WordsKeysTest, TheLastWordFoundAsTheMinuteRunsOutWins) {
  const std::vector<std::string> list = game().slova();
  for (std::size_t k = 0; k + 1 < list.size(); ++k) ASSERT_NO_FATAL_FAILURE(key_select(place_of(list[k])));
  ASSERT_NO_FATAL_FAILURE(key_select(place_of(list.back()), false));
  canvas().SetSecVremiaPanel(canvas().GetSecVsegoVremiaPanel());
  h.press_key(engine::Key::Return);
  EXPECT_TRUE(game().slova().empty());
  ASSERT_TRUE(step_until([&] { return !active(kGame); }, 300));
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
  EXPECT_TRUE(active("/QuizDialoguePanel"));
}

}  // namespace
