/*
 * Runs a word-search round: it deals the scene's puzzles in random order, writes the first one
 * onto the letter cells and word labels, and judges the selections the player closes. The open
 * selection is state shared through PoiskSlovaImageController's static functions; UpdateGame picks
 * it up once Proverka() is set, compares its letters with the words still in _slova, then keeps or
 * drops the line. A found word leaves _slova, so an empty _slova is the win, and the clock running
 * out also ends the round. Prepare must have stored the labels' colour before a puzzle is set.
 * check_contract tests the scene's puzzles against the grid without playing them.
 */
#include "games/lines/poisk_slova_game_controller.h"

#include <algorithm>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "games/lines/letter_grid.h"
#include "games/common/line.h"
#include "games/lines/poisk_slova_image_controller.h"
#include "level/text_justified.h"

namespace vetrik {

namespace {

constexpr const char* kType = "PoiskSlovaGameController";
// How fast the found words' lines shrink away at the end, per second of the frame that ends the game.
constexpr float kDelLineSpeed = 50;
static_assert(kDelLineSpeed > 0, "the lines step by it towards their starts; at zero they would never go");
static_assert(PoiskSlovaGameController::kSecVsego > 0,
              "the clock counts down from it; at zero every game is lost at once");
// The boards of the letter cells and of the word list.
constexpr const char* kDoska = "Doska";
constexpr const char* kSpisok = "Spisok";

// The letter cells of the game's panel, in the order found: the order of a puzzle's letters.
std::vector<engine::SceneObject*> letter_cells(engine::SceneObject& game, bool include_inactive) {
  std::vector<engine::SceneObject*> cells;
  game.visit([&](engine::SceneObject& o) {
    if (!include_inactive && !o.active_in_hierarchy()) return false;
    // Both the tag and the component are required, so callers use the component of a returned cell
    // without a null test.
    if (o.compare_tag(PoiskSlovaImageController::kTag) && o.get_component<PoiskSlovaImageController>())
      cells.push_back(&o);
    return true;
  });
  return cells;
}

// The child of that name the items lie on, or the game's panel when it has none.
const engine::SceneObject* board_of(engine::SceneObject& game, const char* name) {
  const engine::SceneObject* board = game.find_child(name);
  // A child of the right name but without a rect is passed over as well, since it gives no area to
  // lie on.
  return board && board->has_rect() ? board : &game;
}

// Upper-cases a letter and fits it into one UTF-16 unit: U+0436 becomes U+0416, while U+1F600 is
// too large and becomes U+FFFD. The board and check_contract both use it, so they see the same
// letters.
char16_t bukva_of(char32_t letter) {
  const char32_t upper = engine::to_upper(letter);
  return upper <= 0xFFFF ? static_cast<char16_t>(upper) : u'\uFFFD';
}

}  // namespace

void PoiskSlovaGameController::InitForStartGame() {
  CountTime(kSecVsego);
  GameController::InitForStartGame();
  SetInterface();
}

// A restart may come while a selection is open; its line went with the end of the last game.
void PoiskSlovaGameController::SetInterface() {
  _randomPoiskSlovaGames.clear();
  _line = nullptr;
  _startPoint = false;
  _endPoint = false;
  // Active cells only, so the panel has to be active by now; in an inactive one no cell would be
  // found and no letter written.
  _imageBukvyObject = letter_cells(object(), false);
  for (engine::SceneObject* o : _imageBukvyObject) {
    auto* cell = o->get_component<PoiskSlovaImageController>();
    cell->EstVybran(false);
    cell->Bukva(vetrik::Bukva{});
  }
  // The marks of the last draw must go first: with all of them still set, the loop below would
  // skip every pick and never end.
  for (PoiskSlovaGame& g : _poiskSlovaGames) g.EstVybran(false);
  const int count = static_cast<int>(_poiskSlovaGames.size());
  // Draws without repeats by picking again whenever a marked puzzle comes up. With 3 puzzles and
  // an even draw, the last one takes about 3 tries. With no puzzles the loop does not run, and
  // setPoiskSlovaGame(0) returns at its range check.
  while (static_cast<int>(_randomPoiskSlovaGames.size()) < count) {
    PoiskSlovaGame& g = _poiskSlovaGames[static_cast<std::size_t>(engine().random().range(0, count))];
    if (g.EstVybran()) continue;
    // These point into _poiskSlovaGames, so that vector must not grow or shrink before the next
    // SetInterface.
    _randomPoiskSlovaGames.push_back(&g);
    g.EstVybran(true);
  }
  setPoiskSlovaGame(0);
  _focus.Set(_imageBukvyObject, _ramkaGO);
}

// The index counts in the shuffled order, not in the scene's order. It can be called by name
// through reflect, and an index out of range leaves the board as it is.
void PoiskSlovaGameController::setPoiskSlovaGame(int index) {
  if (index < 0 || index >= static_cast<int>(_randomPoiskSlovaGames.size())) return;
  const PoiskSlovaGame& game = *_randomPoiskSlovaGames[static_cast<std::size_t>(index)];
  // Decoded so that i counts letters and not bytes: a Cyrillic letter takes two bytes in UTF-8.
  const std::u32string bukvy = engine::utf8_decode(game.Bukvy());
  for (std::size_t i = 0; i < _imageBukvyObject.size(); ++i) {
    auto* cell = _imageBukvyObject[i]->get_component<PoiskSlovaImageController>();
    // Letters short of the cells (which the content check reports) leave the rest blank.
    cell->Bukva(vetrik::Bukva{i < bukvy.size() ? bukva_of(bukvy[i]) : char16_t{0}});
    cell->initializeImage();
  }
  // A copy, because found words are erased from _slova while the puzzle has to keep its whole list
  // for the next round.
  _slova = game.Slova();
  // One flag for each label, not for each word, so that mark_found can use the same index for
  // both.
  _slovaNaideny.assign(_slovaGO.size(), false);
  for (std::size_t k = 0; k < _slovaGO.size(); ++k) {
    if (!_slovaGO[k]) continue;
    // Labels beyond the words are emptied: with 5 words and 8 labels, labels 5 to 7 show nothing.
    // The colour is put back too, as mark_found may have changed it in the last round.
    set_label(_slovaGO[k], k < _slova.size() ? engine::to_upper_utf8(_slova[k]) : std::string{});
    if (auto* text = _slovaGO[k]->get_component<engine::Text>()) text->set_color(_slovaColor);
  }
}

void PoiskSlovaGameController::UpdateGame() {
  if (!FocusFree()) return;
  // Keys come before the Proverka() test, so a selection closed by a key can be judged in the same
  // frame.
  if (InputFree()) handle_keys();
  if (PoiskSlovaImageController::Proverka()) {
    std::string slovo;
    for (engine::SceneObject* o : PoiskSlovaImageController::Slovo())
      if (auto* cell = o->get_component<PoiskSlovaImageController>())
        engine::utf8_append(slovo, cell->Bukva().BukvaText());
    const std::string upper = engine::to_upper_utf8(slovo);
    for (auto it = _slova.begin(); it != _slova.end(); ++it)
      if (engine::to_upper_utf8(*it) == upper) {
        // mark_found takes a reference to this element, so it must run before the erase. The erase
        // in turn invalidates the iterator, so the loop has to stop there; of two equal words, one
        // find removes one.
        mark_found(*it);
        _slova.erase(it);
        _endPoint = true;
        SetColor(_colorPravLine);
        break;
      }
    // No match: white makes SetColor release the chosen letters. After a match they keep their
    // chosen mark.
    if (!_endPoint) SetColor(PoiskSlovaImageController::kBely);
    if (_endPoint) {
      ++_currLines;
      _drag.Keep();
    } else {
      _drag.Cancel();
    }
    // Left set, the flag would have the same selection judged again in the next frame, when its
    // word is already gone from _slova and would count as a miss.
    PoiskSlovaImageController::Proverka(false);
    _startPoint = false;
    _endPoint = false;
  }
  // The words before the clock: asking the clock marks the restart once the time is up, and the last
  // word found in that very frame wins.
  if (_slova.empty())
    start_routine(EndGame());
  else if (LimitReached())
    start_routine(EndGame());
}

// While a selection is open the frame goes only where the selection goes: an arrow the selection
// refuses (a diagonal step is never asked, but a chosen letter or the grid's end is) leaves it on the
// selection's last letter.
void PoiskSlovaGameController::handle_keys() {
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  // Taken before Read, which can bring up a hidden frame; afterwards the two cases could not be
  // told apart.
  const bool shown = _focus.Focused() != nullptr;
  const KeyFocus::Step step = _focus.Read(*input);
  PoiskSlovaImageController* last = PoiskSlovaImageController::Last();
  if (step.act) {
    // With a selection open the key closes it, whichever cell the frame is on; otherwise it starts
    // one on the framed cell.
    if (last) {
      if (PoiskSlovaImageController::end_selection()) PlaySound(1);
    } else if (auto* cell = step.act->get_component<PoiskSlovaImageController>()) {
      cell->press();
    }
    return;
  }
  if (!step.moved || !last) return;
  auto* cell = _focus.Focused()->get_component<PoiskSlovaImageController>();
  // If the frame was hidden, the arrow only brings it to the selection's last letter: the test
  // stops at !shown and extend() is not called.
  if (!shown || !cell || !cell->extend()) _focus.Put(&last->object());
}

void PoiskSlovaGameController::mark_found(const std::string& word) {
  const std::string upper = engine::to_upper_utf8(word);
  // Searches by the label's text because positions in _slova shift: of words A, B, C, once A is
  // found, B is entry 0 but still stands on label 1. Labels already marked are skipped, so a
  // repeated word marks the next one. The text must stay in upper case, as setPoiskSlovaGame
  // writes it.
  for (std::size_t k = 0; k < _slovaGO.size(); ++k) {
    if (_slovaNaideny[k] || !_slovaGO[k]) continue;
    auto* text = _slovaGO[k]->get_component<engine::Text>();
    if (!text || text->text() != upper) continue;
    _slovaNaideny[k] = true;
    text->set_color(_colorPrav);
    return;
  }
}

// The colour also chooses the job: white resets the selected letters, and another colour paints
// the current line. So _colorPravLine must differ from kBely, or a found word would lose its
// letters' marks.
void PoiskSlovaGameController::SetColor(engine::Color c) {
  if (!(c == PoiskSlovaImageController::kBely)) {
    if (engine::SceneObject* line = object().find_child(current_line_name()))
      if (auto* renderer = line->get_component<engine::LineRenderer>()) {
        renderer->set_start_color(c);
        renderer->set_end_color(c);
      }
    return;
  }
  for (engine::SceneObject* o : PoiskSlovaImageController::Slovo())
    if (auto* cell = o->get_component<PoiskSlovaImageController>()) {
      cell->SetColor(PoiskSlovaImageController::kBely);
      cell->EstVybran(false);
    }
}

// The name is what SetColor finds the line by, and the tag is what RemoveAll clears it by; both
// must stay in step with them.
void PoiskSlovaGameController::createLine() { _line = &Line::Create(object(), current_line_name(), kLineTag, _colorLine); }

void PoiskSlovaGameController::InitForEndGame() {
  _focus.Hide();
  Line::ShrinkAll(engine().time().delta_time(), kDelLineSpeed);
}

// A line that had not shrunk away when the panel closed would come back with it.
void PoiskSlovaGameController::InitForAfterEndGame() {
  Line::RemoveAll(object(), kLineTag);
}

void PoiskSlovaGameController::Prepare() {
  // One colour serves all labels, taken from the first that has a Text. This has to run before a
  // word is marked, or the found colour would be taken for the normal one.
  _slovaColor = {};
  for (engine::SceneObject* o : _slovaGO)
    if (auto* text = o ? o->get_component<engine::Text>() : nullptr) {
      _slovaColor = text->color();
      break;
    }
}

void PoiskSlovaGameController::reflect(engine::TypeBuilder<PoiskSlovaGameController>& t) {
  t.base<GameController>();
  t.field("_poiskSlovaGames", &PoiskSlovaGameController::_poiskSlovaGames);
  t.field("_slovaGO", &PoiskSlovaGameController::_slovaGO);
  t.field("_colorLine", &PoiskSlovaGameController::_colorLine, kLineColor);
  t.field("_colorPravLine", &PoiskSlovaGameController::_colorPravLine, kZelenyLine);
  t.field("_colorPrav", &PoiskSlovaGameController::_colorPrav, kZeleny);
  t.field("_ramkaGO", &PoiskSlovaGameController::_ramkaGO);
  t.op("setPoiskSlovaGame", &PoiskSlovaGameController::setPoiskSlovaGame);
}

void PoiskSlovaGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  // One allowance of search steps for the whole scene, shared by its games and puzzles, so that
  // the check ends in bounded time.
  GridSteps scene_steps(kSceneSteps);
  for (PoiskSlovaGameController* game : scene.components_of<PoiskSlovaGameController>(true)) {
    engine::SceneObject& o = game->object();
    if (o.name() != kName) report.problem(&o, kType, std::string("is not named ") + kName + ": its letter cells never find it");
    const std::vector<engine::SceneObject*> objects = letter_cells(o, true);
    if (objects.empty()) report.problem(&o, kType, std::string("has no letter cell tagged ") + PoiskSlovaImageController::kTag);
    report.need_reachable(objects, kType, "the letter cell", board_of(o, kDoska));
    std::vector<LetterCell> cells;
    for (engine::SceneObject* c : objects) cells.push_back(c->get_component<PoiskSlovaImageController>()->cell());
    const std::vector<std::vector<std::size_t>> lines = grid_lines(cells);
    const std::size_t longest = longest_line(cells);
    if (game->_poiskSlovaGames.empty()) report.problem(&o, kType, "has no puzzle");
    if (!game->_ramkaGO) report.problem(&o, kType, "_ramkaGO is not set: the key frame cannot be shown");
    std::vector<engine::SceneObject*> labels;
    for (std::size_t k = 0; k < game->_slovaGO.size(); ++k)
      if (!game->_slovaGO[k] || !game->_slovaGO[k]->get_component<engine::Text>())
        report.problem(&o, kType, "_slovaGO entry " + std::to_string(k) + " is not a label with a Text");
      else
        labels.push_back(game->_slovaGO[k]);
    // Label k shows word k: two entries of one label show one word where two should be.
    report.need_shown_apart(labels, kType, "the word label", board_of(o, kSpisok));
    for (std::size_t p = 0; p < game->_poiskSlovaGames.size(); ++p) {
      const PoiskSlovaGame& puzzle = game->_poiskSlovaGames[p];
      const std::string which = "puzzle " + std::to_string(p);
      std::u32string letters = engine::utf8_decode(puzzle.Bukvy());
      // Folded as the board folds them, so a puzzle written in lower case still matches its words.
      for (char32_t& c : letters) c = bukva_of(c);
      if (letters.size() != cells.size())
        report.problem(&o, kType, which + " has " + std::to_string(letters.size()) + " letters in _bukvy for " +
                                      std::to_string(cells.size()) + " letter cells");
      if (puzzle.Slova().empty()) report.problem(&o, kType, which + " has no word to find");
      if (puzzle.Slova().size() > game->_slovaGO.size())
        report.problem(&o, kType, which + " has " + std::to_string(puzzle.Slova().size()) + " words for " +
                                      std::to_string(game->_slovaGO.size()) + " labels of the word list");
      std::vector<ContractReport::Entry> listed;
      for (std::size_t k = 0; k < puzzle.Slova().size(); ++k)
        listed.push_back({which + "'s word " + std::to_string(k), puzzle.Slova()[k]});
      report.need_distinct_entries(&o, kType, listed, "text");

      // What is plainly impossible first: a word longer than any row or column, more letters than cells.
      bool all_held = letters.size() == cells.size();
      std::vector<std::u32string> words;
      std::size_t total = 0;
      for (const std::string& slovo : puzzle.Slova()) {
        std::u32string word = engine::utf8_decode(slovo);
        for (char32_t& c : word) c = bukva_of(c);
        total += word.size();
        if (word.size() > longest) {
          report.problem(&o, kType, which + " word \"" + slovo + "\" has " + std::to_string(word.size()) +
                                        " letters; the grid's longest row or column has " + std::to_string(longest));
          all_held = false;
        }
        words.push_back(std::move(word));
      }
      // In a 4 by 4 grid, five words of 4 letters need 20 cells and only 16 exist, so no search is
      // needed.
      if (total > cells.size()) {
        report.problem(&o, kType,
                       which + "'s words have " + std::to_string(total) + " letters in all for " +
                           std::to_string(cells.size()) + " letter cells: they can never all be found apart");
        all_held = false;
      }
      // The search reads letters by the cell indexes held in lines, which works only when there
      // are as many letters as cells.
      if (!all_held) continue;
      // The puzzle gets its own limit or what the scene has left, whichever is less. With 100
      // allowed and 30 left it gets 30; if it uses 12, the scene is charged 12 and 18 remain.
      const std::size_t budget = std::min(kPuzzleSteps, scene_steps.left());
      GridSteps steps(budget);
      std::vector<std::vector<std::vector<std::size_t>>> places;
      for (std::size_t k = 0; k < words.size() && !steps.spent(); ++k) {
        places.push_back(word_places(lines, letters, words[k], steps));
        // An empty result proves the word missing only if steps remain; otherwise the search may
        // have been cut short.
        if (places.back().empty() && !steps.spent()) {
          report.problem(&o, kType,
                         which + " word \"" + puzzle.Slova()[k] + "\" is not in the grid along a row or a column");
          all_held = false;
        }
      }
      // Apart::yes here only means nothing more to report: either a missing word was reported
      // above, or the steps ran out and the puzzle is reported as undecided below. That test comes
      // first, because an answer reached with spent steps proves nothing.
      const Apart apart = all_held && !steps.spent() ? words_fit_apart(places, cells.size(), steps) : Apart::yes;
      scene_steps.take(budget - steps.left());
      if (steps.spent())
        report.undecided(&o, kType, which + "'s words all lie in the grid apart from one another");
      else if (apart == Apart::no)
        report.problem(&o, kType, which + "'s words cross in the grid: once one is found, another can never be chosen");
    }
  }
}

}  // namespace vetrik
