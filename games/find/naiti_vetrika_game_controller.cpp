/*
 * Deals shuffled records onto the snow heaps, lets the player open one heap at a time and ends the
 * round when Vetrik is found or the taps run out. InitForStartGame collects the heaps and
 * SetInterface ties each to a record, which Vybor later reads to decide what the heap reveals.
 * WaitForAnimation then either ends the game or lifts _doNot for the next choice. The cursor
 * _vybor is an index into _snegImages, so it is reset whenever that list is rebuilt.
 */
#include "games/find/naiti_vetrika_game_controller.h"

#include <algorithm>
#include <string>

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/scene_contract.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "games/find/sneg_image_controller.h"
#include "level/level_canvas_controller.h"

namespace vetrik {

namespace {

constexpr const char* kType = "NaitiVetrikaGameController";
// Where the found stand on their heap: Vetrik rises above it, a creature sits in it.
constexpr engine::Vec2 kVetrikPosition{0, 100};
constexpr engine::Vec2 kPersonaPosition{0, 30};
// Seconds between a choice and its outcome, during which further choices are refused.
constexpr float kReactionTime = 1.0f;

// Gives nullptr for a null object or one without the component. Entries of _snegImages were
// filtered through this on collection, so the code below dereferences the result for them
// directly.
SnegImageController* heap_of(engine::SceneObject* o) { return o ? o->get_component<SnegImageController>() : nullptr; }

// The position is set after the parent because it is relative to the heap.
void place_under(engine::SceneObject& who, engine::SceneObject& heap, engine::Vec2 at) {
  who.set_parent(&heap, false);
  who.set_local_position(at);
}

// An object without an Animation is passed over silently.
void play(engine::SceneObject& o, const char* clip) {
  if (auto* animation = o.get_component<engine::Animation>()) animation->play(clip);
}

}  // namespace

void NaitiVetrikaGameController::InitForStartGame() {
  _kolvoOshibokVsego = kKolvoNagatii;
  _textOshibkiPanel = kTextNagatiia;
  GameController::InitForStartGame();
  // Emptied before collecting, so that another start does not list a heap twice.
  _snegImages.clear();
  for (engine::SceneObject* o : scene().find_all_with_tag(SnegImageController::kTag))
    if (heap_of(o)) _snegImages.push_back(o);
  SetInterface();
}

// A shuffle gives every order of the records alike, as drawing again until an undrawn record comes
// up would, in a bounded number of draws. Only as many records as there are heaps are laid.
void NaitiVetrikaGameController::SetInterface() {
  // Undoes the previous round before dealing: heaps closed, creatures hidden, records cleared of
  // their mark and their figure.
  for (engine::SceneObject* o : _snegImages) {
    heap_of(o)->EstVybran(false);
    heap_of(o)->ResetSneg();
  }
  for (engine::SceneObject* persona : _personaImage)
    if (persona) persona->set_active(false);
  // Holds pointers to the elements of _snegList, so that vector must not grow or shrink while a
  // round uses them.
  _randomSnegList.clear();
  for (Sneg& record : _snegList) {
    record.EstVybran(false);
    record.Persona(nullptr);
    _randomSnegList.push_back(&record);
  }
  engine().random().shuffle(_randomSnegList);

  std::size_t j = 0;
  // Heap k receives shuffled record k. With six records and five heaps n is 5, and the sixth
  // record of this shuffle is not laid.
  const std::size_t n = std::min(_randomSnegList.size(), _snegImages.size());
  for (std::size_t k = 0; k < n; ++k) {
    engine::SceneObject& heap = *_snegImages[k];
    SnegImageController& ctrl = *heap_of(&heap);
    ctrl.play(SnegImageController::kClipStart);
    Sneg& record = *_randomSnegList[k];
    ctrl.Sneg(record);
    record.EstVybran(true);
    // Tested before EstPersona, so a record with both flags counts as Vetrik's; check_contract
    // counts the records by the same rule.
    if (record.EstPrav()) {
      if (_vetrik) place_under(*_vetrik, heap, kVetrikPosition);
      record.Persona(_vetrik);
    } else if (record.EstPersona() && !_personaImage.empty()) {
      // Creatures are handed out in list order and j wraps at the end. With two creatures and
      // three such records j runs 0, 1, 0, and the third record moves the first creature to its
      // own heap, a setup that check_contract reports.
      if (j == _personaImage.size()) j = 0;
      if (engine::SceneObject* persona = _personaImage[j]) place_under(*persona, heap, kPersonaPosition);
      record.Persona(_personaImage[j]);
      ++j;
    }
  }
  _vybor = -1;
  if (_ramkaGO) _ramkaGO->set_active(false);
}

// Nothing below the base step happens until the level reports the game as started, so the keys are
// dead during the lead-in.
void NaitiVetrikaGameController::update() {
  GameController::update();
  if (!_levelCanvasCtrl || !_levelCanvasCtrl->GameIsStart()) return;
  // Done once, on the first frame after the start: the heaps whose record has a creature begin
  // their idle clip.
  if (!_isInitGame) {
    for (engine::SceneObject* o : _snegImages)
      if (heap_of(o)->Sneg().EstPersona()) heap_of(o)->play(SnegImageController::kClipIdle);
    _isInitGame = true;
  }
  if (!ApplicationController::DoNot()) handle_keys();
}

// Opens one heap, at most once per round. A refused call has no effect at all: the sound and the
// counter come after the guard, so choosing an open heap again costs no tap.
void NaitiVetrikaGameController::Vybor(SnegImageController& s) {
  if (_doNot || (_levelCanvasCtrl && _levelCanvasCtrl->GameIsPaused()) || s.EstVybran()) return;
  if (_audioCtrl) _audioCtrl->PlaySound(0);
  if (_levelCanvasCtrl) _levelCanvasCtrl->StartAnimNagatie();
  s.EstVybran(true);
  const Sneg& record = s.Sneg();
  const bool estPrav = record.EstPrav();
  // A heap with someone under it shows the figure and settles; an empty one plays its end clip
  // right away, which InitForEndGame takes into account.
  if (estPrav || record.EstPersona()) {
    if (record.Persona()) record.Persona()->set_active(true);
    s.settle();
  } else {
    s.play(SnegImageController::kClipEnd);
  }
  start_routine(WaitForAnimation(estPrav));
}

engine::Routine NaitiVetrikaGameController::WaitForAnimation(bool estPrav) {
  _doNot = true;
  co_await engine::wait_seconds(kReactionTime);
  // Finding Vetrik ends the round whatever the counter says, even on the last tap. A creature or
  // an empty heap ends it only when the taps are used up.
  if (estPrav || (_levelCanvasCtrl && _levelCanvasCtrl->IsRestartKolvoOshibok())) {
    // Input is blocked for the whole application before EndGame starts, and _doNot stays raised as
    // well; only the other branch gives control back.
    ApplicationController::DoNot(true);
    start_routine(EndGame());
  } else {
    _doNot = false;
  }
}

void NaitiVetrikaGameController::InitForEndGame() {
  if (_ramkaGO) _ramkaGO->set_active(false);
  for (engine::SceneObject* o : _snegImages) {
    SnegImageController& heap = *heap_of(o);
    // An empty heap the player has opened already played its end clip in Vybor and must not play
    // it twice. The heaps not yet opened and those with a figure play it now.
    if (!heap.EstPrav() && !heap.Sneg().EstPersona() && heap.EstVybran()) continue;
    heap.play(SnegImageController::kClipEnd);
    if (engine::SceneObject* persona = heap.Sneg().Persona()) play(*persona, kClipEndPersona);
  }
}

// A negative _vybor means that no heap is picked yet and gives nullptr, which keeps Return from
// opening anything before an arrow has been used.
engine::SceneObject* NaitiVetrikaGameController::heap_under_cursor() const {
  return _vybor < 0 ? nullptr : _snegImages[static_cast<std::size_t>(_vybor)];
}

// The heaps stand in a row: the first key shows the frame on the first heap, then the arrows step
// along the row, left to right as the heaps stand on the screen.
void NaitiVetrikaGameController::handle_keys() {
  const auto* input = engine().find_service<engine::Input>();
  if (!input || _snegImages.empty()) return;
  const bool left = input->key_pressed(engine::Key::Left);
  const bool right = input->key_pressed(engine::Key::Right);
  if (left || right) {
    // Holds heap indices sorted by screen position, as _snegImages need not be in that order.
    // Heaps at x = 300, -100 and 100 give the row 1, 2, 0.
    std::vector<int> row(_snegImages.size());
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<int>(i);
    std::sort(row.begin(), row.end(), [&](int a, int b) {
      return _snegImages[static_cast<std::size_t>(a)]->world_position().x <
             _snegImages[static_cast<std::size_t>(b)]->world_position().x;
    });
    // Either arrow starts at the leftmost heap, without a further step.
    if (_vybor < 0) {
      _vybor = row.front();
    } else {
      // Turns the heap index into a place in the row, moves by one and turns it back. In the row
      // 1, 2, 0, Right goes from heap 2 to heap 0, and another Right stays there because of the
      // clamp. The arithmetic is signed so that Left from place 0 gives -1, which is clamped to 0.
      // If both arrows are pressed, Right wins.
      const auto at = std::find(row.begin(), row.end(), _vybor) - row.begin();
      const auto to = std::clamp<std::ptrdiff_t>(at + (right ? 1 : -1), 0, static_cast<std::ptrdiff_t>(row.size()) - 1);
      _vybor = row[static_cast<std::size_t>(to)];
    }
    if (_ramkaGO) _ramkaGO->set_active(true);
  } else if (input->key_pressed(engine::Key::Return) && heap_under_cursor()) {
    Vybor(*heap_of(heap_under_cursor()));
  }
  // Runs on each call, not just after a key, so the frame follows a heap that moves.
  place_cursor();
}

void NaitiVetrikaGameController::place_cursor() {
  if (_ramkaGO && heap_under_cursor()) _ramkaGO->set_world_position(heap_under_cursor()->world_position());
}

void NaitiVetrikaGameController::reflect(engine::TypeBuilder<NaitiVetrikaGameController>& t) {
  t.base<GameController>();
  t.field("_snegList", &NaitiVetrikaGameController::_snegList);
  t.field("_vetrik", &NaitiVetrikaGameController::_vetrik);
  t.field("_personaImage", &NaitiVetrikaGameController::_personaImage);
  t.field("_ramkaGO", &NaitiVetrikaGameController::_ramkaGO);
}

void NaitiVetrikaGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  const auto games = scene.components_of<NaitiVetrikaGameController>(true);
  // Scenes without this game are left alone, so their objects draw no complaints from the checks
  // below.
  if (games.empty()) return;
  // The layout takes every heap of the scene.
  std::size_t heaps = 0;
  // Counts the tagged heaps for the comparisons further down and catches the opposite slip too: a
  // heap component on an object without the tag.
  scene.visit([&](engine::SceneObject& o) {
    if (o.compare_tag(SnegImageController::kTag)) {
      ++heaps;
      report.need_component<SnegImageController>(o, kType, "SnegImageController");
      report.need_component<engine::Collider>(o, kType, "2D collider");
      for (const char* clip : {SnegImageController::kClipStart, SnegImageController::kClipIdle, SnegImageController::kClipEnd})
        report.need_clip(o, kType, clip);
    } else if (o.get_component<SnegImageController>()) {
      report.problem(&o, kType, std::string("is not tagged \"") + SnegImageController::kTag + "\": the layout never finds it");
    }
    return true;
  });
  for (NaitiVetrikaGameController* game : games) {
    engine::SceneObject& o = game->object();
    // The heaps find their game by this name.
    if (auto* named = report.need_object(scene, &o, kType, kName))
      report.need_component<NaitiVetrikaGameController>(*named, kType, kType);
    const auto& records = game->_snegList;
    // The two counts exclude each other, matching the order of the tests in SetInterface. With no
    // Vetrik record no heap could win; with two, the single _vetrik object would be moved from one
    // heap to the other.
    const auto vetriks = std::count_if(records.begin(), records.end(), [](const Sneg& s) { return s.EstPrav(); });
    const auto personas = std::count_if(records.begin(), records.end(), [](const Sneg& s) { return !s.EstPrav() && s.EstPersona(); });
    if (vetriks != 1)
      report.problem(&o, kType, "has " + std::to_string(vetriks) + " heaps with Vetrik under them in _snegList; it must be exactly one");
    if (records.size() > heaps)
      report.problem(&o, kType, "has " + std::to_string(records.size()) + " records in _snegList for " + std::to_string(heaps) +
                                    " heaps: the ones left over are never laid, Vetrik among them perhaps");
    if (game->_personaImage.size() > heaps)
      report.problem(&o, kType, "has " + std::to_string(game->_personaImage.size()) + " creatures in _personaImage for " +
                                    std::to_string(heaps) + " heaps: some can never be found");
    if (static_cast<std::size_t>(personas) > game->_personaImage.size())
      report.problem(&o, kType, "has " + std::to_string(personas) + " heaps with a creature under them for " +
                                    std::to_string(game->_personaImage.size()) + " creatures in _personaImage: one creature would be under two heaps");
    if (!game->_vetrik) {
      report.problem(&o, kType, "_vetrik is not set: Vetrik cannot be found");
    } else {
      // SetInterface hides the entries of _personaImage but not _vetrik, so the scene itself has
      // to keep him inactive.
      if (game->_vetrik->active_self()) report.problem(&o, kType, "_vetrik is shown from the start: he must wait hidden under his heap");
      report.need_clip(*game->_vetrik, kType, kClipEndPersona);
    }
    // Empty entries are reported by their index, counted from zero as in the list.
    for (std::size_t i = 0; i < game->_personaImage.size(); ++i) {
      if (engine::SceneObject* persona = game->_personaImage[i])
        report.need_clip(*persona, kType, kClipEndPersona);
      else
        report.problem(&o, kType, "_personaImage entry " + std::to_string(i) + " is not set");
    }
    if (!game->_ramkaGO) report.problem(&o, kType, "_ramkaGO is not set: the key frame cannot be shown");
  }
}

}  // namespace vetrik
