/*
 * Shows pictures one after another in random order and judges the answer button chosen for each.
 * SetInterface draws the order as pointers into _gazoprovodList, and SetGazoprovodImage puts one
 * of them on show and makes it the target. Taps and digit keys both arrive at Vybor, which closes
 * input through _doNot, plays the clip on the button's back image and starts WaitForAnimation.
 * That routine moves to the next picture, ends the game after the last, or hands a mistake to
 * AfterReaction. check_contract walks the scene for what this path relies on.
 */
#include "games/choice/gazoprovod_game_controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/choice/gazoprovod_button_controller.h"
#include "games/common/clip_wait.h"
#include "level/text_justified.h"

namespace vetrik {

namespace {

constexpr const char* kType = "GazoprovodGameController";
constexpr const char* kNomer = "{n}";
constexpr const char* kVsego = "{vsego}";
static_assert(GazoprovodGameController::kKolvoOshibok > 0,
              "the mistakes counted against it; at zero the game would restart at once");
static_assert(GazoprovodGameController::kLongestReaction > 0, "a reaction's wait; at zero no reaction is seen");
static_assert(GazoprovodGameController::kKeys <= 9, "one digit key a button");

// The progress line of the content with the picture's number and the count put in.
std::string nomer_text(std::string format, std::size_t nomer, std::size_t vsego) {
  // Only the first place of each mark is filled, and an absent mark is passed over. "{n} /
  // {vsego}" with 2 and 5 becomes "2 / 5".
  for (const auto& [mark, value] : {std::pair{kNomer, nomer}, std::pair{kVsego, vsego}})
    if (const auto at = format.find(mark); at != std::string::npos)
      format.replace(at, std::string_view(mark).size(), std::to_string(value));
  return format;
}

std::string size_text(engine::Vec2 size) {
  return engine::format_default(size.x) + " x " + engine::format_default(size.y);
}

// Button numbers start at 0 and image names at 1: button 0 has the back image ending in 1.
std::string back_name(int index) { return GazoprovodGameController::kBackImage + std::to_string(index + 1); }

// The objects from `from` down (itself first) whose own flags are set all the way below it: what is
// on show once `from` is, as the check sees a panel still put away.
template <class F>
void visit_shown(engine::SceneObject& from, F&& each) {
  // Returning false keeps the walk out of a hidden object's children. The flag of the starting
  // object itself is not read.
  from.visit([&](engine::SceneObject& o) {
    if (&o != &from && !o.active_self()) return false;
    each(o);
    return true;
  });
}

engine::SceneObject* shown_named(engine::SceneObject& from, const std::string& name) {
  // The walk goes on after a match, but the first one is kept.
  engine::SceneObject* found = nullptr;
  visit_shown(from, [&](engine::SceneObject& o) {
    if (!found && o.name() == name) found = &o;
  });
  return found;
}

// The nearest enabled Button on the plate or above it, or nullptr.
const engine::Button* plate_button(const engine::SceneObject& plate) {
  // A disabled Button does not end the search: the next enabled one on the object or an ancestor
  // is taken.
  for (const engine::SceneObject* o = &plate; o; o = o->parent())
    for (const engine::Button* b : o->get_components<engine::Button>())
      if (b->enabled()) return b;
  return nullptr;
}

// The object whose button controller a Button's calls choose, or nullptr when none does.
const engine::SceneObject* chosen_by(const engine::Button& button) {
  // A call counts with or without the class name in front, and only if its target has a
  // GazoprovodButtonController; the first such call decides.
  for (const engine::PersistentCall& c : button.on_click()) {
    const std::string_view call = c.call;
    if (c.target && (call == "Vybor" || call == "GazoprovodButtonController.Vybor") &&
        c.target->get_component<GazoprovodButtonController>())
      return c.target;
  }
  return nullptr;
}

}  // namespace

void GazoprovodGameController::Prepare() {
  _knopki = object().get_components_in_children<GazoprovodButtonController>();
}

GazoprovodButtonController* GazoprovodGameController::knopka(int index) const {
  // Matches the button's own number, not its place in the list; of two with the same number the
  // first found wins.
  for (GazoprovodButtonController* b : _knopki)
    if (b->Index() == index) return b;
  return nullptr;
}

void GazoprovodGameController::InitForStartGame() {
  CountMistakes(kKolvoOshibok);
  GameController::InitForStartGame();
  SetInterface();
  // Needs the order SetInterface has just drawn. With no pictures it returns at once, and
  // UpdateGame ends the game.
  SetGazoprovodImage(0);
}

// Every picture once, in a uniformly random order: a number drawn again while it names a picture
// already taken. The records end marked as drawn.
void GazoprovodGameController::SetInterface() {
  _randomGazList.clear();
  // With no target Vybor takes no answer, so nothing can be judged between the draw and the first
  // picture.
  _targetGazoprovod = nullptr;
  _tekNomer = -1;
  // Marks left from the last game would make every draw below a repeat, and the loop would not
  // end.
  for (Gazoprovod& g : _gazoprovodList) g.EstVybran(false);
  const int n = static_cast<int>(_gazoprovodList.size());
  engine::Random& random = engine().random();
  while (static_cast<int>(_randomGazList.size()) < n) {
    Gazoprovod& g = _gazoprovodList[static_cast<std::size_t>(random.range(0, n))];
    if (g.EstVybran()) continue;
    g.EstVybran(true);
    // Points into _gazoprovodList, which must keep its size and storage while the order is in use.
    _randomGazList.push_back(&g);
  }
}

void GazoprovodGameController::SetGazoprovodImage(int i) {
  // Scene data can call this too, through reflect, so a number outside the order is ignored and
  // the current picture stays.
  if (i < 0 || i >= static_cast<int>(_randomGazList.size())) return;
  _tekNomer = i;
  _targetGazoprovod = _randomGazList[static_cast<std::size_t>(i)];
  if (auto* image = _imageGazoprovod ? _imageGazoprovod->get_component<engine::Image>() : nullptr) {
    // An image without a picture would draw a plain white plate.
    image->set_enabled(static_cast<bool>(_targetGazoprovod->Sprite()));
    image->set_sprite(_targetGazoprovod->Sprite());
  }
  // The index starts at 0 and the label at 1: i = 0 of 5 pictures is counted as 1 of 5.
  set_label(_nomerGO, nomer_text(_textNomer, static_cast<std::size_t>(i) + 1, _randomGazList.size()));
}

void GazoprovodGameController::UpdateGame() {
  if (_randomGazList.empty()) {
    // Nothing to answer: the game is over before it began, rather than waiting for ever.
    if (InputFree()) {
      _doNot = true;
      start_routine(EndGame());
    }
    return;
  }
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  // The digit keys have to follow one another in Key: k = 2 gives Digit1 + 2, the key 3, which
  // chooses the button numbered 2. The first pressed key ends the search, so a frame makes one
  // choice at most, even when no button has that number.
  for (int k = 0; k < kKeys; ++k)
    if (input->key_pressed(static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + k))) {
      if (GazoprovodButtonController* b = knopka(k)) Vybor(*b);
      return;
    }
}

engine::SceneObject* GazoprovodGameController::back_image(const GazoprovodButtonController& b) const {
  return b.object().find_descendant(back_name(b.Index()));
}

void GazoprovodGameController::Vybor(GazoprovodButtonController& b) {
  if (!InputFree() || !_targetGazoprovod) return;
  // The image and its clip are looked up before _doNot is raised, so a silent button leaves the
  // others open to a choice.
  engine::SceneObject* back = back_image(b);
  auto* animation = back ? back->get_component<engine::Animation>() : nullptr;
  // A button without its back image could never end its reaction: it stays silent instead.
  if (!animation) return;

  _doNot = true;
  PlaySound(0);
  // Judged before the wait, while _targetGazoprovod is still the picture the player answered.
  const bool estPrav = b.Index() == _targetGazoprovod->PravIndex();
  if (estPrav) {
    animation->play_queued(kClipPrav);
  } else {
    animation->play_queued(kClipNePrav);
    ReportMistake();
  }
  start_routine(WaitForAnimation(animation, estPrav));
}

engine::Routine GazoprovodGameController::WaitForAnimation(engine::Animation* animation, bool estPrav) {
  _doNot = true;
  co_await wait_while_playing(animation, kLongestReaction);
  if (estPrav) {
    // With 5 pictures, _tekNomer 3 leads on to 4, the last; at 4, 4 + 1 is not below 5 and the
    // game ends.
    if (_tekNomer + 1 < static_cast<int>(_randomGazList.size())) {
      SetGazoprovodImage(_tekNomer + 1);
      // Input opens only once the next picture is in place, or a quick tap would be judged against
      // the old one. On the way to EndGame this routine leaves it closed.
      _doNot = false;
    } else {
      start_routine(EndGame());
    }
  } else {
    AfterReaction();
  }
}

void GazoprovodGameController::reflect(engine::TypeBuilder<GazoprovodGameController>& t) {
  t.base<GameController>();
  t.field("_gazoprovodList", &GazoprovodGameController::_gazoprovodList);
  t.field("_imageGazoprovod", &GazoprovodGameController::_imageGazoprovod);
  t.field("_nomerGO", &GazoprovodGameController::_nomerGO);
  t.field("_textNomer", &GazoprovodGameController::_textNomer, std::string(kTextNomer));
  // A call from scene data picks the picture by its place in the drawn order, not in
  // _gazoprovodList.
  t.op("SetGazoprovodImage", &GazoprovodGameController::SetGazoprovodImage);
}

void GazoprovodGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (GazoprovodGameController* game : scene.components_of<GazoprovodGameController>(true)) {
    engine::SceneObject& o = game->object();
    std::vector<GazoprovodButtonController*> knopki;
    visit_shown(o, [&](engine::SceneObject& s) {
      for (GazoprovodButtonController* b : s.get_components<GazoprovodButtonController>()) knopki.push_back(b);
    });
    if (knopki.empty()) report.problem(&o, kType, "has no answer button (GazoprovodButtonController): it can never be won");

    // Button k: its number one of its own with a digit key, its plate on it with the reactions that
    // end within the wait, a tap on it choosing it, and its caption on its plate.
    std::vector<engine::SceneObject*> plates;
    std::vector<ContractReport::Told> captions;
    std::vector<int> numbers;
    for (GazoprovodButtonController* b : knopki) {
      engine::SceneObject& button = b->object();
      const int k = b->Index();
      const std::string which = "button " + std::to_string(k);
      // Only the first button with a given number goes on to the checks below. A number below 0 is
      // recorded too, so a second button with -1 is reported as a repeat.
      if (std::find(numbers.begin(), numbers.end(), k) != numbers.end()) {
        report.problem(&button, kType, which + " has the number of another button: a choice of one is taken for the other");
        continue;
      }
      numbers.push_back(k);
      if (k < 0) {
        report.problem(&button, kType, which + " has a number below 0: no picture can name it and no key chooses it");
        continue;
      }
      if (k >= kKeys)
        report.problem(&button, kType, which + " has no digit key (1 to " + std::to_string(kKeys) +
                                           " choose the buttons 0 to " + std::to_string(kKeys - 1) +
                                           "): it cannot be chosen with the keyboard");
      engine::SceneObject* back = shown_named(button, back_name(k));
      if (!back) {
        report.problem(&button, kType, which + " needs its back image \"" + back_name(k) + "\" on it: a choice of it plays nothing");
        continue;
      }
      plates.push_back(back);
      if (report.need_component<engine::Animation>(*back, kType, "Animation")) {
        report.need_clip_within(*back, kType, kClipPrav, kLongestReaction);
        report.need_clip_within(*back, kType, kClipNePrav, kLongestReaction);
        report.need_comes_to_rest(*back, kType, kLongestReaction);
      }
      if (const engine::Button* tap = plate_button(*back)) {
        // The plate's Button has to call the controller of this same button, or the reaction would
        // play on one plate for a tap on another.
        const engine::SceneObject* chosen = chosen_by(*tap);
        if (!chosen)
          report.problem(back, kType, "a tap on " + which + " chooses nothing: its Button " + tap->object().path() +
                                          " calls no GazoprovodButtonController.Vybor");
        else if (chosen != &button)
          report.problem(back, kType, "a tap on " + which + " chooses the button " + chosen->path() +
                                          ": the answer a child taps is not the one judged");
      }  // need_tappable reports a plate without a Button
      const std::string caption_name = kOtvetText + std::to_string(k + 1);
      engine::SceneObject* caption = shown_named(*back, caption_name);
      const engine::Text* text = caption ? caption->get_component<engine::Text>() : nullptr;
      if (!text) {
        report.problem(back, kType, which + " needs its caption, a label \"" + caption_name +
                                        "\" on its back image: a child cannot tell what it answers");
      } else if (text->text().empty()) {
        report.problem(caption, kType, "the caption of " + which + " is empty: a child cannot tell what it answers");
      } else {
        // Only captions with text are compared, so two empty ones are not also reported as alike.
        captions.push_back({caption, text->text()});
        report.need_shown_apart({caption}, kType, "the caption of " + which, back);
      }
    }
    const engine::SceneObject* board = o.find_path("Doska/Board");
    report.need_tappable(plates, kType, "the answer button", board && board->has_rect() ? board : &o);
    report.need_distinct(captions, kType, "the caption", "text");

    // The picture on show and its count.
    engine::Vec2 shown_size{};
    if (!game->_imageGazoprovod)
      report.problem(&o, kType, "_imageGazoprovod is not set: the pictures are never shown");
    else if (report.need_component<engine::Image>(*game->_imageGazoprovod, kType, "Image"))
      shown_size = game->_imageGazoprovod->rect_size();
    if (!game->_nomerGO)
      report.problem(&o, kType, "_nomerGO is not set: the pictures are not counted");
    else if (game->_textNomer.find(kNomer) == std::string::npos)
      report.problem(&o, kType, "_textNomer \"" + game->_textNomer + "\" has no {n} for the picture's number");
    else
      report.need_component<engine::Text>(*game->_nomerGO, kType, "Text");

    // The pictures: some, each drawn at the size it is shown, none alike, each answered by a button.
    const auto& list = game->_gazoprovodList;
    if (list.empty()) report.problem(&o, kType, "has no picture in _gazoprovodList: there is nothing to answer");
    std::vector<ContractReport::Entry> pictures;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Gazoprovod& g = list[i];
      const std::string which = "picture " + std::to_string(i);
      if (!g.Sprite()) {
        report.problem(&o, kType, which + " has no _sprite: a child sees nothing to answer");
      } else {
        pictures.push_back({which, g.Sprite()->path()});
        const engine::Vec2 size = g.Sprite()->size();
        // Up to half a unit of difference passes on each side: 512 shown at 512.5 is accepted, 512
        // shown at 513 is reported.
        if (shown_size.x > 0 && shown_size.y > 0 &&
            (std::abs(size.x - shown_size.x) > 0.5f || std::abs(size.y - shown_size.y) > 0.5f))
          report.problem(&o, kType, which + " " + g.Sprite()->path() + " is drawn at " + size_text(size) +
                                        " but shown at " + size_text(shown_size) + ": it would be stretched");
      }
      const int prav = g.PravIndex();
      const std::string named = which + (g.Sprite() ? " " + g.Sprite()->path() : std::string());
      // Without buttons every picture would be reported as impossible to pass; the one problem
      // reported at the top covers them all.
      if (knopki.empty()) continue;
      // Two tests, since a number within the range may still belong to no button. With buttons 0,
      // 1 and 3, _pravIndex 2 lies within 0 to 2 but names none of them.
      if (prav < 0 || prav >= static_cast<int>(knopki.size()))
        report.problem(&o, kType, named + " has _pravIndex " + std::to_string(prav) + ", outside the buttons 0 to " +
                                      std::to_string(static_cast<int>(knopki.size()) - 1) + ": it can never be passed");
      else if (std::find(numbers.begin(), numbers.end(), prav) == numbers.end())
        report.problem(&o, kType, named + " has _pravIndex " + std::to_string(prav) +
                                      ", which names no button: it can never be passed");
    }
    report.need_distinct_entries(&o, kType, pictures, "picture");
  }
}

}  // namespace vetrik
