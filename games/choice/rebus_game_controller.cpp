/*
 * Runs the rebus quiz as a loop between the typed answer and the picture on show. A deal shuffles
 * pointers to the scene's rebuses into _randomRebusy, and VyborRebusa then makes one of them
 * _tekRebus, which EnterText compares with. EnterText sets _doNot, starts the reaction clip and
 * hands over to the WaitForAnimation routine, which advances, ends the game or leaves the outcome
 * of a mistake to the base class. The pointers lead into _rebusy, so that vector must not grow or
 * be replaced during a game. The contract check tests the scene data against what these steps rely
 * on.
 */
#include "games/choice/rebus_game_controller.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/scene_contract.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "games/choice/rebus_keybord_controller.h"
#include "games/common/clip_wait.h"

namespace vetrik {

namespace {

constexpr const char* kType = "RebusGameController";
constexpr const char* kNomer = "{n}";
constexpr const char* kVsego = "{vsego}";

// Fills the first {n} and the first {vsego} of the format; a mark that is missing is passed over.
// «Ребус {n} из {vsego}» with 2 and 6 gives «Ребус 2 из 6». The format is taken by value, since
// the replacing is done on the copy.
std::string nomer_text(std::string format, std::size_t nomer, std::size_t vsego) {
  for (const auto& [mark, value] : {std::pair{kNomer, nomer}, std::pair{kVsego, vsego}})
    if (const auto at = format.find(mark); at != std::string::npos)
      format.replace(at, std::string_view(mark).size(), std::to_string(value));
  return format;
}

// Shared by the game and its contract check, so the label tested is the very one that VyborRebusa
// empties.
engine::Text* answer_label(engine::SceneObject* o) {
  return o ? o->get_component_in_children<engine::Text>(true) : nullptr;
}

}  // namespace

// The deal must come before VyborRebusa(0), which reads the order just drawn. With an empty list
// that call returns at once and _tekRebus stays as it was.
void RebusGameController::InitForStartGame() {
  CountMistakes(kKolvoOshibok);
  GameController::InitForStartGame();
  SetInterface();
  VyborRebusa(0);
}

// Every rebus once, drawn at random: a rebus drawn already is drawn again. The records end marked.
void RebusGameController::SetInterface() {
  // On a restart the marks of the last deal are still set; without clearing them the loop below
  // would skip every rebus and never end.
  for (Rebus& r : _rebusy) r.EstVybran(false);
  _randomRebusy.clear();
  const int n = static_cast<int>(_rebusy.size());
  engine::Random& random = engine().random();
  // With three rebuses the draws 1, 1, 0, 2 give the order 1, 0, 2: the second 1 is marked already
  // and costs one more turn. The range must leave n itself out, as the result is used as an index.
  while (static_cast<int>(_randomRebusy.size()) < n) {
    Rebus& r = _rebusy[static_cast<std::size_t>(random.range(0, n))];
    if (r.EstVybran()) continue;
    r.EstVybran(true);
    _randomRebusy.push_back(&r);
  }
}

// i is a place in the drawn order, not in _rebusy; outside that order nothing changes. Objects
// that are not set or lack their component are passed over, and the rebus still becomes the
// current one. The label shows i + 1, as places count from 0.
void RebusGameController::VyborRebusa(int i) {
  if (i < 0 || i >= static_cast<int>(_randomRebusy.size())) return;
  _tekRebus = _randomRebusy[static_cast<std::size_t>(i)];
  if (auto* image = _imageRebusObject ? _imageRebusObject->get_component<engine::Image>() : nullptr)
    image->set_sprite(_tekRebus->Sprite());
  if (engine::Text* label = answer_label(_textRebusObject)) label->set_text(std::string());
  if (auto* nomer = _nomerRebusaGO ? _nomerRebusaGO->get_component<engine::Text>() : nullptr)
    nomer->set_text(nomer_text(_textNomerRebusa, static_cast<std::size_t>(i) + 1, _randomRebusy.size()));
}

void RebusGameController::EnterText(const std::string& text) {
  // _tekRebus is null until a first rebus has been shown, and the comparison below reads it.
  if (text.empty() || _doNot || !_tekRebus) return;
  // Both sides go through the same conversion, so «кот» in the scene matches «КОТ» from the keys.
  // Nothing else is evened out: a space in the scene's answer counts.
  const bool estPrav = engine::to_upper_utf8(_tekRebus->Text()) == engine::to_upper_utf8(text);
  engine::SceneObject* back = scene().find(kBackImage);
  auto* animation = back ? back->get_component<engine::Animation>() : nullptr;
  // Set before the clip and the routine start, so a second Enter during the reaction cannot count
  // another mistake.
  _doNot = true;
  if (animation) animation->play_queued(estPrav ? "PravOtvet" : "NePravOtvet");
  if (!estPrav) ReportMistake();
  start_routine(WaitForAnimation(animation, estPrav));
}

engine::Routine RebusGameController::WaitForAnimation(engine::Animation* animation, bool estPrav) {
  _doNot = true;
  co_await wait_while_playing(animation, kLongestReaction);
  if (estPrav) {
    // The pointer stands in the order once, so the search gives its place. Of six rebuses, place 4
    // leads on to place 5, while at place 5 the test 6 < 6 fails and the game ends.
    const auto at = std::find(_randomRebusy.begin(), _randomRebusy.end(), _tekRebus);
    const auto index = static_cast<int>(at - _randomRebusy.begin());
    if (index + 1 < static_cast<int>(_randomRebusy.size())) {
      // The next rebus is in place before _doNot is released, so no answer is judged against the
      // solved one.
      VyborRebusa(index + 1);
      _doNot = false;
    } else {
      // This branch leaves _doNot set, so EndGame starts with answers still refused.
      start_routine(EndGame());
    }
  } else {
    // The same rebus stays, with the text as typed.
    AfterReaction();
  }
}

// The field names are the keys of the scene data, and the two ops can be called by name; renaming
// one here breaks the scenes that use it.
void RebusGameController::reflect(engine::TypeBuilder<RebusGameController>& t) {
  t.base<GameController>();
  t.field("_rebusy", &RebusGameController::_rebusy);
  t.field("_imageRebusObject", &RebusGameController::_imageRebusObject);
  t.field("_textRebusObject", &RebusGameController::_textRebusObject);
  t.field("_nomerRebusaGO", &RebusGameController::_nomerRebusaGO);
  t.field("_textNomerRebusa", &RebusGameController::_textNomerRebusa, std::string(kTextNomerRebusa));
  t.op("VyborRebusa", &RebusGameController::VyborRebusa);
  t.op("EnterText", &RebusGameController::EnterText);
}

// A finding goes to the report and the walk carries on, so one run can list several problems of a
// scene. An image or label that is absent stays null and switches off the later tests that need
// it.
void RebusGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (RebusGameController* game : scene.components_of<RebusGameController>(true)) {
    engine::SceneObject& o = game->object();
    // Its keyboard finds it by this name.
    if (o.name() != kGame)
      report.problem(&o, kType, "is named \"" + o.name() + "\"; its keyboard looks for \"" + kGame + "\"");
    // The clips must fit in kLongestReaction, the limit WaitForAnimation waits, or the game would
    // move on with the reaction still playing.
    if (auto* back = report.need_object(scene, &o, kType, kBackImage)) {
      report.need_clip_within(*back, kType, "PravOtvet", kLongestReaction);
      report.need_clip_within(*back, kType, "NePravOtvet", kLongestReaction);
    }
    const engine::Image* image = nullptr;
    if (!game->_imageRebusObject)
      report.problem(&o, kType, "_imageRebusObject is not set: the rebus is not shown");
    else
      image = report.need_component<engine::Image>(*game->_imageRebusObject, kType, "Image");
    const engine::Text* label = answer_label(game->_textRebusObject);
    if (!game->_textRebusObject)
      report.problem(&o, kType, "_textRebusObject is not set: the typed answer is not shown");
    else if (!label)
      report.problem(&o, kType, "_textRebusObject " + game->_textRebusObject->path() + " holds no text label");
    if (!game->_nomerRebusaGO)
      report.problem(&o, kType, "_nomerRebusaGO is not set: the rebuses are not counted");
    else if (game->_textNomerRebusa.find(kNomer) == std::string::npos)
      report.problem(&o, kType, "_textNomerRebusa \"" + game->_textNomerRebusa + "\" has no {n} for the rebus's number");
    else
      report.need_component<engine::Text>(*game->_nomerRebusaGO, kType, "Text");

    // What the keyboards under the game can type, and whether they write the answer's label.
    std::set<std::string> typed;
    bool keyboard = false;
    for (RebusKeybordController* k : o.get_components_in_children<RebusKeybordController>(true)) {
      keyboard = true;
      for (const auto& key : RebusKeybordController::keys_of(k->object())) typed.insert(key.bukva);
      if (label && k->InputText() && k->InputText() != label)
        report.problem(&k->object(), kType,
                       "_inputText " + k->InputText()->object().path() + " is not the label of _textRebusObject, " +
                           label->object().path() + ": a new rebus would not empty the typed answer");
    }
    if (!keyboard) report.problem(&o, kType, "has no RebusKeybordController under it: no answer can be typed");

    if (game->_rebusy.empty()) report.problem(&o, kType, "has no rebus: it can never be won");
    // The picture says which answer is asked for: two rebuses of one picture leave a child guessing.
    std::vector<std::pair<std::string, std::string>> pictures;
    std::vector<std::pair<std::string, std::string>> answers;
    // Gives the description stored for a key, or an empty string when the key is new. The
    // descriptions begin with "rebus", so an empty result cannot stand for a match.
    const auto same_as = [](const auto& seen, const std::string& key) {
      const auto at = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == key; });
      return at == seen.end() ? std::string() : at->second;
    };
    for (std::size_t k = 0; k < game->_rebusy.size(); ++k) {
      const Rebus& r = game->_rebusy[k];
      const std::string which = "rebus " + std::to_string(k) + " «" + r.Text() + "»";
      if (!r.Sprite()) {
        report.problem(&o, kType, which + " has no picture");
      } else {
        const std::string& path = r.Sprite()->texture();
        if (const std::string other = same_as(pictures, path); !other.empty())
          report.problem(&o, kType, which + " has the same picture as " + other + " (" + path +
                                        "): a child cannot tell which answer it asks for");
        else
          pictures.emplace_back(path, which);
        // A difference of up to half a unit passes: 400 against 400.4 is accepted, 400 against 401
        // is reported.
        if (image && game->_imageRebusObject->has_rect()) {
          const engine::Rect shown = game->_imageRebusObject->local_rect();
          const engine::Rect& drawn = r.Sprite()->region();
          if (std::fabs(drawn.w - shown.w) > 0.5f || std::fabs(drawn.h - shown.h) > 0.5f)
            report.problem(&o, kType,
                           which + ": its picture " + path + " is " + std::to_string(static_cast<int>(drawn.w)) +
                               " x " + std::to_string(static_cast<int>(drawn.h)) + ", but is shown at " +
                               std::to_string(static_cast<int>(shown.w)) + " x " +
                               std::to_string(static_cast<int>(shown.h)) + ": it would be drawn out of shape");
        }
      }
      // Upper-cased as in EnterText, so «Кот» and «КОТ» count as one answer. Empty answers are not
      // compared with one another; they are reported just below.
      const std::string answer = engine::to_upper_utf8(r.Text());
      if (const std::string other = same_as(answers, answer); !answer.empty() && !other.empty())
        report.problem(&o, kType, which + " has the answer of " + other + ": the same word is asked twice");
      else
        answers.emplace_back(answer, which);
      // Decoded so that size() counts letters: «КОТ» is 3 here, though its UTF-8 text has 6 bytes.
      const std::u32string letters = engine::utf8_decode(answer);
      if (letters.empty()) {
        report.problem(&o, kType, which + " has no answer: nothing typed can be right");
        continue;
      }
      if (letters.size() > static_cast<std::size_t>(RebusKeybordController::kKolvoBukv))
        report.problem(&o, kType,
                       which + " has " + std::to_string(letters.size()) + " letters; the keyboard takes " +
                           std::to_string(RebusKeybordController::kKolvoBukv) + " at most");
      // Without a keyboard, which is reported above, every letter would be missing.
      if (!keyboard) continue;
      for (char32_t c : letters) {
        const std::string letter = engine::utf8_encode(std::u32string(1, c));
        if (!typed.contains(letter)) {
          report.problem(&o, kType,
                         which + " holds «" + letter + "», which no key of the keyboard types: it can never be answered");
          // One missing letter is enough to make the rebus unanswerable, so the rest are not
          // listed.
          break;
        }
      }
    }
  }
}

}  // namespace vetrik
