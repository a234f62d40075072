/*
 * Runs a quiz as a cycle. A deal shuffles the questions and their answers, SetVoprosText puts one
 * on show, and a tap or number key enters VyborOtveta, which judges the answer and starts its
 * clip. WaitForAnimation then chooses what follows: the next question, the end, or AfterReaction
 * for a wrong answer. _tekVopros and _voprosyRandom point into _voprosy and hold the place in the
 * quiz between these steps, while _doNot is raised during a reaction. check_contract looks up the
 * same names, clips and slots in a scene and reports what the quiz could not play.
 */
#include "games/choice/viktorina_controller.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/common/clip_wait.h"
#include "level/text_justified.h"

namespace vetrik {

namespace {

constexpr const char* kType = "ViktorinaController";
// Only the prefix of the name: the number added to it counts from 1, while slots and answers count
// from 0.
constexpr const char* kBackImage = "OtvetBackImage";
constexpr const char* kNomer = "{n}";
constexpr const char* kVsego = "{vsego}";
constexpr const char* kClipPrav = "PravOtvet";
constexpr const char* kClipNePrav = "NePravOtvet";
static_assert(ViktorinaController::kKolvoOshibok > 0,
              "the mistakes counted against it; at zero the quiz would restart at once");
static_assert(ViktorinaController::kLongestReaction > 0, "a reaction's wait; at zero no reaction is seen");

// The plate's Button: the nearest one on it or above it, enabled, or nullptr.
const engine::Button* plate_button(const engine::SceneObject& plate) {
  for (const engine::SceneObject* o = &plate; o; o = o->parent())
    for (const engine::Button* b : o->get_components<engine::Button>())
      if (b->enabled()) return b;
  return nullptr;
}

// The answer slot a Button's calls choose on the quiz, or -1 when none does.
int slot_chosen(const engine::Button& button, const engine::SceneObject& quiz) {
  // The first matching call that carries an int decides. A matching call with another kind of
  // argument is passed over, so it ends as -1 just like a button with no such call.
  for (const engine::PersistentCall& c : button.on_click()) {
    const std::string_view call = c.call;
    if (c.target != &quiz || !(call == "VyborOtveta" || call == "ViktorinaController.VyborOtveta")) continue;
    if (const int* slot = std::get_if<int>(&c.arg)) return *slot;
  }
  return -1;
}

// An object counts as lying under itself, so a label that is the button's own object passes. A
// null object gives false.
bool lies_under(const engine::SceneObject* o, const engine::SceneObject& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// The progress line of the content with the question's number and the count put in.
std::string nomer_text(std::string format, std::size_t nomer, std::size_t vsego) {
  // Replaces the first occurrence of each mark and leaves the text alone where a mark is missing.
  // With 3 and 7, "{n} / {vsego}" becomes "3 / 7"; a second {n} would stay as written.
  for (const auto& [mark, value] : {std::pair{kNomer, nomer}, std::pair{kVsego, vsego}})
    if (const auto at = format.find(mark); at != std::string::npos)
      format.replace(at, std::string_view(mark).size(), std::to_string(value));
  return format;
}

// A null object or one without an Animation is passed over silently, so callers hand in their
// scene fields unchecked.
void play_clip(engine::SceneObject* o, const char* clip) {
  if (auto* animation = o ? o->get_component<engine::Animation>() : nullptr) animation->play(clip);
}

}  // namespace

void ViktorinaController::InitForStartGame() {
  CountMistakes(kKolvoOshibok);
  GameController::InitForStartGame();
  // SetRandomVoprosy only appends, so without this a restart would ask every question twice. It
  // must come before the deal, and the deal before SetVoprosText, which reads the new order.
  _voprosyRandom.clear();
  SetRandomVoprosy();
  SetVoprosText(0);
}

// Every question once, in a uniformly random order, each with its answers in a uniformly random
// order, so that no answer slot is likelier than another to hold the right answer. The records end
// marked as drawn.
void ViktorinaController::SetRandomVoprosy() {
  engine::Random& random = engine().random();
  // Pointers, not copies: the answer shuffles and the marks below land in the records themselves.
  // _voprosy must therefore not grow or be reassigned while a deal is in use, or these pointers
  // and _tekVopros would dangle.
  for (Vopros& v : _voprosy) _voprosyRandom.push_back(&v);
  random.shuffle(_voprosyRandom);
  for (Vopros* vopros : _voprosyRandom) {
    random.shuffle(vopros->Otvety());
    for (Otvet& o : vopros->Otvety()) o.EstVybran(true);
    vopros->EstVybran(true);
  }
}

void ViktorinaController::SetVoprosText(int i) {
  // Also covers a quiz without questions: index 0 is already out of range, _tekVopros stays null,
  // and VyborOtveta then ignores every choice.
  if (i < 0 || i >= static_cast<int>(_voprosyRandom.size())) return;
  _tekVopros = _voprosyRandom[static_cast<std::size_t>(i)];
  set_label(_voprosGO, _tekVopros->TextVoprosa());
  // Already in shuffled order. Label k and VyborOtveta(k) both index this vector, which is what
  // ties the text a player sees to the answer judged.
  const std::vector<Otvet>& otvety = _tekVopros->Otvety();
  // A question with fewer answers than labels leaves the rest empty, and so not choosable.
  for (std::size_t k = 0; k < _otvetyGO.size(); ++k)
    set_label(_otvetyGO[k], k < otvety.size() ? otvety[k].Text() : std::string{});
  // i counts from 0 and the line from 1: index 2 of 7 questions is shown as number 3.
  set_label(_nomerVoprosaGO, nomer_text(_textNomerVoprosa, static_cast<std::size_t>(i) + 1, _voprosyRandom.size()));
  play_clip(_vetrikGO, kClipThinking);
}

void ViktorinaController::Pohvala() {
  // Without praise lines the label keeps its text, and both clips below still play.
  if (!_pohvaly.empty()) {
    // One line fewer to draw from, the last one said skipped over: never twice in a row.
    const int n = static_cast<int>(_pohvaly.size());
    int k = engine().random().range(0, _lastPohvala < 0 || n < 2 ? n : n - 1);
    if (_lastPohvala >= 0 && n >= 2 && k >= _lastPohvala) ++k;
    // InitForStartGame does not reset this, so the first praise after a restart also differs from
    // the last one before it.
    _lastPohvala = k;
    if (_pohvalaGO) set_label(_pohvalaGO->find_child(kPohvalaText), _pohvaly[static_cast<std::size_t>(k)]);
  }
  play_clip(_pohvalaGO, kClipPohvala);
  play_clip(_vetrikGO, kClipCheering);
}

void ViktorinaController::UpdateGame() {
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  // The position in this array is the slot passed on, so the order of the keys matters.
  static constexpr engine::Key kKeys[kSlots] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                                                engine::Key::Digit4};
  for (int slot = 0; slot < kSlots; ++slot)
    if (input->key_pressed(kKeys[slot])) {
      // The search stops at the first key pressed even if VyborOtveta refuses its slot: with 1 and
      // 2 pressed in one frame, only slot 0 is tried.
      VyborOtveta(slot);
      return;
    }
}

void ViktorinaController::VyborOtveta(int i) {
  // Taps and keys both come through here, so the input block and the missing question are checked
  // once for both. _tekVopros is null until the first deal.
  if (!InputFree() || !_tekVopros) return;
  const std::vector<Otvet>& otvety = _tekVopros->Otvety();
  // A question may have fewer answers than there are slots: with three answers, slot 3 stops here.
  if (i < 0 || i >= static_cast<int>(otvety.size())) return;
  const Otvet& otvet = otvety[static_cast<std::size_t>(i)];
  // The label of such an answer is blank, so choosing it must neither count as a mistake nor pass
  // the question.
  if (otvet.Text().empty()) return;
  // Slot 0 looks for "OtvetBackImage1", slot 3 for "OtvetBackImage4".
  engine::SceneObject* back = scene().find(kBackImage + std::to_string(i + 1));
  auto* animation = back ? back->get_component<engine::Animation>() : nullptr;
  // A slot without its back image could never end its reaction: it stays silent instead.
  if (!animation) return;

  // Raised only once every check has passed. The returns above start no routine, so raising it
  // earlier would leave it set with nothing on its way to lower it.
  _doNot = true;
  PlaySound(0);
  const bool estPrav = otvet.EstTrue();
  if (estPrav) {
    animation->play_queued(kClipPrav);
    Pohvala();
  } else {
    animation->play_queued(kClipNePrav);
    // The mistake is reported at once, but what comes of it waits for AfterReaction, after the
    // clip.
    ReportMistake();
  }
  // The verdict travels with the routine, so it need not be worked out again from the slot after
  // the wait.
  start_routine(WaitForAnimation(animation, estPrav));
}

// Works on _tekVopros, which must still be the question that was answered. The wait is bounded, so
// the code after it is reached even if the clip loops.
engine::Routine ViktorinaController::WaitForAnimation(engine::Animation* animation, bool estPrav) {
  co_await wait_while_playing(animation, kLongestReaction);

  if (estPrav) {
    // No index is stored; the place is found by comparing pointers, which are unique in the order.
    // Of 7 questions, index 2 leads to index 3, while index 6 gives 7, which is not below 7, and
    // the game ends. A pointer not found gives index 7 and ends it too.
    const auto at = std::find(_voprosyRandom.begin(), _voprosyRandom.end(), _tekVopros);
    const auto index = static_cast<int>(at - _voprosyRandom.begin());
    if (index + 1 < static_cast<int>(_voprosyRandom.size())) {
      SetVoprosText(index + 1);
      // Lowered after the new question is on show, so that a choice is judged against the question
      // the player sees. The branch that ends the game does not lower it here.
      _doNot = false;
    } else {
      start_routine(EndGame());
    }
  } else {
    AfterReaction();
  }
}

void ViktorinaController::reflect(engine::TypeBuilder<ViktorinaController>& t) {
  t.base<GameController>();
  t.field("_voprosy", &ViktorinaController::_voprosy);
  t.field("_voprosGO", &ViktorinaController::_voprosGO);
  t.field("_otvetyGO", &ViktorinaController::_otvetyGO);
  t.field("_nomerVoprosaGO", &ViktorinaController::_nomerVoprosaGO);
  t.field("_textNomerVoprosa", &ViktorinaController::_textNomerVoprosa, std::string(kTextNomerVoprosa));
  t.field("_vetrikGO", &ViktorinaController::_vetrikGO);
  t.field("_pohvalaGO", &ViktorinaController::_pohvalaGO);
  t.field("_pohvaly", &ViktorinaController::_pohvaly);
  // slot_chosen compares a button's call with this very string. Renaming the op without it would
  // make the check report every plate as choosing no answer.
  t.op("VyborOtveta", &ViktorinaController::VyborOtveta);
  t.op("SetVoprosText", &ViktorinaController::SetVoprosText);
}

void ViktorinaController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (ViktorinaController* quiz : scene.components_of<ViktorinaController>(true)) {
    engine::SceneObject& o = quiz->object();
    // Slot k's plate: its reactions end within the wait, a tap on it chooses answer k, and answer
    // k's label is on it.
    std::vector<engine::SceneObject*> plates;
    // Counts from 1 to match the object names, so the answer index belonging to a plate is slot -
    // 1 throughout the loop.
    for (int slot = 1; slot <= kSlots; ++slot) {
      engine::SceneObject* back = report.need_object(scene, &o, kType, kBackImage + std::to_string(slot));
      // A missing image is left out of plates, so the tap check below runs on those that were
      // found.
      if (!back) continue;
      plates.push_back(back);
      report.need_clip_within(*back, kType, kClipPrav, kLongestReaction);
      report.need_clip_within(*back, kType, kClipNePrav, kLongestReaction);
      report.need_comes_to_rest(*back, kType, kLongestReaction);
      // The Button may sit on a parent of the image, so the checks below use the Button's own
      // object as the area a tap hits.
      const engine::Button* button = plate_button(*back);
      if (!button) continue;  // need_tappable says so
      // Plate 2 must choose 1. A result of -1 and a wrong slot get separate messages because one
      // is a missing call and the other a wrong argument.
      const int chosen = slot_chosen(*button, o);
      if (chosen < 0)
        report.problem(back, kType, "a tap on plate " + std::to_string(slot) + " chooses no answer: its Button " +
                                        button->object().path() + " calls no ViktorinaController.VyborOtveta on " +
                                        o.path());
      else if (chosen != slot - 1)
        report.problem(back, kType,
                       "a tap on plate " + std::to_string(slot) + " chooses slot " + std::to_string(chosen) +
                           " (VyborOtveta " + std::to_string(chosen) + "), not its own slot " +
                           std::to_string(slot - 1) + ": the answer a child taps is not the one judged");
      // Compared only where the entry exists and is set; empty entries are reported by the loop
      // over _otvetyGO further down.
      const std::size_t k = static_cast<std::size_t>(slot - 1);
      if (k < quiz->_otvetyGO.size() && quiz->_otvetyGO[k] && !lies_under(quiz->_otvetyGO[k], button->object()))
        report.problem(&o, kType, "_otvetyGO entry " + std::to_string(k) + " " + quiz->_otvetyGO[k]->path() +
                                      " is not on plate " + std::to_string(slot) + " " + button->object().path() +
                                      ": the answer it shows is not the one a tap there chooses");
    }
    // The board's rect is preferred as the area for the tap check; without such a child, or
    // without a rect on it, the quiz's own object stands in.
    const engine::SceneObject* board = o.find_path("Doska/Board");
    report.need_tappable(plates, kType, "the answer plate", board && board->has_rect() ? board : &o);
    if (!quiz->_voprosGO)
      report.problem(&o, kType, "_voprosGO is not set: the question has no label");
    else if (!quiz->_voprosGO->get_component<TextJustified>())
      report.problem(&o, kType, "_voprosGO " + quiz->_voprosGO->path() + " needs a TextJustified");
    for (std::size_t k = 0; k < quiz->_otvetyGO.size(); ++k) {
      engine::SceneObject* label = quiz->_otvetyGO[k];
      if (!label)
        report.problem(&o, kType, "_otvetyGO entry " + std::to_string(k) + " is not set");
      else if (!label->get_component<TextJustified>())
        report.problem(&o, kType, "_otvetyGO entry " + std::to_string(k) + " " + label->path() + " needs a TextJustified");
    }
    if (!quiz->_nomerVoprosaGO)
      report.problem(&o, kType, "_nomerVoprosaGO is not set: the questions are not counted");
    if (quiz->_textNomerVoprosa.find(kNomer) == std::string::npos)
      report.problem(&o, kType, "_textNomerVoprosa \"" + quiz->_textNomerVoprosa + "\" has no {n} for the question's number");
    else
      report.need_component<engine::Text>(*quiz->_nomerVoprosaGO, kType, "Text");
    if (!quiz->_vetrikGO) {
      report.problem(&o, kType, "_vetrikGO is not set: Vetrik is not beside the quiz");
    } else {
      report.need_clip(*quiz->_vetrikGO, kType, kClipThinking);
      report.need_clip(*quiz->_vetrikGO, kType, kClipCheering);
    }
    if (!quiz->_pohvalaGO) {
      report.problem(&o, kType, "_pohvalaGO is not set: a right answer has no praise");
    } else {
      report.need_clip(*quiz->_pohvalaGO, kType, kClipPohvala);
      if (auto* text = report.need_child(*quiz->_pohvalaGO, kType, kPohvalaText))
        report.need_component<engine::Text>(*text, kType, "Text");
    }
    if (quiz->_pohvaly.empty()) report.problem(&o, kType, "_pohvaly is empty: Vetrik has nothing to say");
    if (quiz->_voprosy.empty()) report.problem(&o, kType, "has no question");
    // The labels set in the scene, not kSlots, decide how many answers can be seen.
    const std::size_t labels = quiz->_otvetyGO.size();
    for (std::size_t q = 0; q < quiz->_voprosy.size(); ++q) {
      const Vopros& v = quiz->_voprosy[q];
      const std::string which = "question " + std::to_string(q) + " \"" + v.TextVoprosa() + "\"";
      const std::size_t answers = v.Otvety().size();
      if (answers < labels)
        report.problem(&o, kType, which + " has " + std::to_string(answers) + " answers for " +
                                      std::to_string(labels) + " answer labels");
      // A right answer with an empty text does not count, because VyborOtveta refuses it and the
      // question could not be passed with it.
      const auto right = static_cast<std::size_t>(std::count_if(
          v.Otvety().begin(), v.Otvety().end(), [](const Otvet& a) { return a.EstTrue() && !a.Text().empty(); }));
      std::vector<ContractReport::Entry> answers_read;
      // Each text is paired with its index in the scene's order, before any shuffle, so a message
      // points at the entry to edit.
      for (std::size_t a = 0; a < answers; ++a)
        answers_read.push_back({"answer " + std::to_string(a) + " of " + which, v.Otvety()[a].Text()});
      report.need_distinct_entries(&o, kType, answers_read, "text");
      // With 6 answers and 4 labels, two answers end up without a label after the shuffle. Two
      // right answers could both be those, so 2 <= 6 - 4 is reported; with three, at least one is
      // always on show.
      if (right == 0)
        report.problem(&o, kType, which + " has no right answer that can be chosen: it can never be passed");
      else if (answers > labels && right <= answers - labels)
        report.problem(&o, kType, which + " has more answers than labels, and the shuffle can hide every right one");
    }
  }
}

}  // namespace vetrik
