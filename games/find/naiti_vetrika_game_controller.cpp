#include "games/find/naiti_vetrika_game_controller.h"

#include <algorithm>
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/io/input_event.h"
#include "engine/io/key.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/common/tagged_items.h"
#include "games/find/sneg_image_controller.h"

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

// A creature sent off at the end of the last round keeps its farewell's last pose, faded out, or, if it
// was hidden then, would begin the farewell as soon as it is shown: hidden, it stands at rest again.
void hide(engine::SceneObject& who) {
  who.set_active(false);
  if (auto* animation = who.get_component<engine::Animation>()) {
    animation->stop();
    animation->sample(NaitiVetrikaGameController::kClipEndPersona, 0);
  }
}

// An object without an Animation is passed over silently.
void play(engine::SceneObject& o, const char* clip) {
  if (auto* animation = o.get_component<engine::Animation>()) animation->play(clip);
}

}  // namespace

void NaitiVetrikaGameController::InitForStartGame() {
  CountTaps(kKolvoNagatii);
  GameController::InitForStartGame();
  _snegImages.clear();
  for (engine::SceneObject* o : scene().find_all_with_tag(SnegImageController::kTag))
    if (heap_of(o)) _snegImages.push_back(o);
  SetInterface();
}

// A shuffle gives every order of the records alike, as drawing again until an undrawn record comes
// up would, in a bounded number of draws. Only as many records as there are heaps are laid.
void NaitiVetrikaGameController::SetInterface() {
  for (engine::SceneObject* o : _snegImages) {
    heap_of(o)->EstVybran(false);
    heap_of(o)->ResetSneg();
  }
  for (engine::SceneObject* persona : _personaImage)
    if (persona) hide(*persona);
  if (_vetrik) hide(*_vetrik);
  _randomSnegList.clear();
  for (Sneg& record : _snegList) {
    record.EstVybran(false);
    record.Persona(nullptr);
    _randomSnegList.push_back(&record);
  }
  engine().random().shuffle(_randomSnegList);

  std::size_t j = 0;
  const std::size_t n = std::min(_randomSnegList.size(), _snegImages.size());
  for (std::size_t k = 0; k < n; ++k) {
    engine::SceneObject& heap = *_snegImages[k];
    SnegImageController& ctrl = *heap_of(&heap);
    ctrl.rise();
    Sneg& record = *_randomSnegList[k];
    ctrl.Sneg(record);
    record.EstVybran(true);
    if (record.EstPrav()) {
      if (_vetrik) place_under(*_vetrik, heap, kVetrikPosition);
      record.Persona(_vetrik);
    } else if (record.EstPersona() && !_personaImage.empty()) {
      if (j == _personaImage.size()) j = 0;
      if (engine::SceneObject* persona = _personaImage[j]) place_under(*persona, heap, kPersonaPosition);
      record.Persona(_personaImage[j]);
      ++j;
    }
  }
  // The first key shows the frame on the leftmost heap.
  int leftmost = 0;
  for (std::size_t i = 1; i < _snegImages.size(); ++i)
    if (_snegImages[i]->world_position().x < _snegImages[static_cast<std::size_t>(leftmost)]->world_position().x)
      leftmost = static_cast<int>(i);
  _focus.Set(_snegImages, _ramkaGO, leftmost);
}

void NaitiVetrikaGameController::UpdateGame() {
  if (!_isInitGame) {
    for (engine::SceneObject* o : _snegImages)
      if (heap_of(o)->Sneg().EstPersona()) heap_of(o)->play(SnegImageController::kClipIdle);
    _isInitGame = true;
  }
  if (FocusFree()) handle_keys();
}

void NaitiVetrikaGameController::Vybor(SnegImageController& s) {
  if (!InputFree() || s.EstVybran()) return;
  PlaySound(0);
  ReportTap();
  s.EstVybran(true);
  const Sneg& record = s.Sneg();
  const bool estPrav = record.EstPrav();
  if (estPrav || record.EstPersona()) {
    if (record.Persona()) record.Persona()->set_active(true);
    s.settle();
  } else {
    s.blow_away();
  }
  start_routine(WaitForAnimation(estPrav));
}

engine::Routine NaitiVetrikaGameController::WaitForAnimation(bool estPrav) {
  _doNot = true;
  co_await engine::wait_seconds(kReactionTime);
  if (!estPrav) {
    if (!LimitReached()) {
      _doNot = false;
      co_return;
    }
    // The round is lost: the child sees where Vetrik was before the game closes.
    ShowVetrik();
    co_await engine::wait_seconds(kShowVetrikTime);
  }
  start_routine(EndGame());
}

void NaitiVetrikaGameController::ShowVetrik() {
  for (engine::SceneObject* o : _snegImages)
    if (SnegImageController& heap = *heap_of(o); heap.Sneg().EstPrav()) {
      heap.EstVybran(true);
      heap.blow_away();
    }
  if (_vetrik) _vetrik->set_active(true);
}

void NaitiVetrikaGameController::InitForEndGame() {
  _focus.Hide();
  for (engine::SceneObject* o : _snegImages) {
    SnegImageController& heap = *heap_of(o);
    if (!heap.EstPrav() && !heap.Sneg().EstPersona() && heap.EstVybran()) continue;
    heap.blow_away();
    if (engine::SceneObject* persona = heap.Sneg().Persona()) play(*persona, kClipEndPersona);
  }
}

void NaitiVetrikaGameController::handle_keys() {
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  if (engine::SceneObject* heap = _focus.Read(*input).act) Vybor(*heap_of(heap));
}

void NaitiVetrikaGameController::reflect(engine::TypeBuilder<NaitiVetrikaGameController>& t) {
  t.base<GameController>();
  t.field("_snegList", &NaitiVetrikaGameController::_snegList);
  t.field("_vetrik", &NaitiVetrikaGameController::_vetrik);
  t.field("_personaImage", &NaitiVetrikaGameController::_personaImage);
  t.field("_ramkaGO", &NaitiVetrikaGameController::_ramkaGO);
}

namespace {

// A game has a handful of heaps; the walk below looks at every heap for each of 4 keys on each.
constexpr std::size_t kMaxWalkedHeaps = 256;

// The arrows walk from heap to heap by KeyFocus, from the leftmost one: each heap must be reached.
// A walk over n heaps tries four keys on each, each looking at every heap: 4 n * n steps at most.
void check_key_reach(engine::Engine& engine, const engine::SceneObject& game,
                     const std::vector<engine::SceneObject*>& heaps, ContractReport& report) {
  if (heaps.empty()) return;
  if (heaps.size() > kMaxWalkedHeaps) {
    report.undecided(&game, kType, "the arrows reach each of its " + std::to_string(heaps.size()) + " heaps (at most " +
                                       std::to_string(kMaxWalkedHeaps) + " are walked)");
    return;
  }
  std::size_t leftmost = 0;
  for (std::size_t i = 1; i < heaps.size(); ++i)
    if (heaps[i]->world_position().x < heaps[leftmost]->world_position().x) leftmost = i;
  KeyFocus focus;
  focus.Set(heaps, nullptr, static_cast<int>(leftmost));
  std::vector<bool> reached(heaps.size(), false);
  std::vector<std::size_t> to_visit{leftmost};
  reached[leftmost] = true;
  while (!to_visit.empty()) {
    engine::SceneObject* from = heaps[to_visit.back()];
    to_visit.pop_back();
    for (const engine::Key key : {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down}) {
      focus.Put(from);
      engine::Input input;
      input.push(engine::InputEvent::key_down(key));
      input.push(engine::InputEvent::key_up(key));
      input.begin_frame(engine);
      focus.Read(input);
      const int to = focus.Index();
      if (to >= 0 && !reached[static_cast<std::size_t>(to)]) {
        reached[static_cast<std::size_t>(to)] = true;
        to_visit.push_back(static_cast<std::size_t>(to));
      }
    }
  }
  for (std::size_t i = 0; i < heaps.size(); ++i)
    if (!reached[i])
      report.problem(heaps[i], kType, "the heap is never reached by the arrows from the leftmost heap: with the keyboard it cannot be opened");
}

// Whoever a heap shows is told apart by a child: Vetrik from every creature, which is the whole game,
// and each creature from the others. A creature listed twice would be put under two heaps and show
// under the one last laid whichever is opened.
void check_told_apart(const NaitiVetrikaGameController& game, ContractReport& report) {
  const engine::SceneObject& o = game.object();
  std::vector<engine::SceneObject*> shown;
  if (game.vetrik()) shown.push_back(game.vetrik());
  for (engine::SceneObject* persona : game.persona_images()) {
    if (!persona) continue;
    if (std::find(shown.begin(), shown.end(), persona) != shown.end()) {
      report.problem(&o, kType, "_personaImage lists " + persona->path() +
                                    (persona == game.vetrik() ? ", who is _vetrik," : " twice,") +
                                    " so it would be put under two heaps and show under the wrong one");
      continue;
    }
    shown.push_back(persona);
  }
  std::vector<ContractReport::Told> pictures, names;
  for (engine::SceneObject* who : shown) {
    if (const auto* image = who->get_component<engine::Image>(); image && image->sprite())
      pictures.push_back({who, image->sprite()->texture()});
    if (const auto* name = who->get_component_in_children<engine::Text>(true); name && !name->text().empty())
      names.push_back({who, name->text()});
  }
  report.need_distinct(pictures, kType, "the one under this heap", "picture");
  report.need_distinct(names, kType, "the one under this heap", "name");
}

}  // namespace

void NaitiVetrikaGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  const auto games = scene.components_of<NaitiVetrikaGameController>(true);
  if (games.empty()) return;
  // The layout takes every heap of the scene.
  const auto items = tagged_items<SnegImageController>(scene, report, kType, SnegImageController::kTag,
                                                       "SnegImageController", "the layout never finds it");
  for (engine::SceneObject* o : items) {
    report.need_component<engine::Collider>(*o, kType, "2D collider");
    for (const char* clip : {SnegImageController::kClipStart, SnegImageController::kClipIdle})
      report.need_clip(*o, kType, clip);
    // The blow-away must be over while the lost round shows Vetrik, or his snow still hides him when
    // the game closes; a blow-away that loops brings the snow back over him again and again.
    report.need_clip_within(*o, kType, SnegImageController::kClipEnd, kShowVetrikTime);
  }
  const std::size_t heaps = items.size();
  for (NaitiVetrikaGameController* game : games) {
    engine::SceneObject& o = game->object();
    // Each heap is tapped, or reached by the arrows, on the board the child sees.
    const engine::SceneObject* board = o.find_child("Board");
    report.need_reachable(items, kType, "the heap", board && board->has_rect() ? board : (o.has_rect() ? &o : nullptr));
    check_key_reach(scene.engine(), o, items, report);
    if (heaps > 0 && heaps <= static_cast<std::size_t>(kKolvoNagatii))
      report.problem(&o, kType, "has " + std::to_string(heaps) + " heaps for " + std::to_string(kKolvoNagatii) +
                                    " taps: every heap can be opened, so the game cannot be lost and there is nothing to find");
    // The heaps find their game by this name.
    if (auto* named = report.need_object(scene, &o, kType, kName))
      report.need_component<NaitiVetrikaGameController>(*named, kType, kType);
    const auto& records = game->_snegList;
    const auto vetriks = std::count_if(records.begin(), records.end(), [](const Sneg& s) { return s.EstPrav(); });
    const auto personas = std::count_if(records.begin(), records.end(), [](const Sneg& s) { return !s.EstPrav() && s.EstPersona(); });
    if (vetriks != 1)
      report.problem(&o, kType, "has " + std::to_string(vetriks) + " heaps with Vetrik under them in _snegList; it must be exactly one");
    // Only a record with _estPersona breathes, and sends its one off at the end.
    if (std::any_of(records.begin(), records.end(), [](const Sneg& s) { return s.EstPrav() && !s.EstPersona(); }))
      report.problem(&o, kType, "the record with Vetrik lacks _estPersona: his heap alone would never breathe and would give him away");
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
      if (game->_vetrik->active_self()) report.problem(&o, kType, "_vetrik is shown from the start: he must wait hidden under his heap");
      report.need_clip(*game->_vetrik, kType, kClipEndPersona);
    }
    for (std::size_t i = 0; i < game->_personaImage.size(); ++i) {
      if (engine::SceneObject* persona = game->_personaImage[i])
        report.need_clip(*persona, kType, kClipEndPersona);
      else
        report.problem(&o, kType, "_personaImage entry " + std::to_string(i) + " is not set");
    }
    check_told_apart(*game, report);
    if (!game->_ramkaGO) report.problem(&o, kType, "_ramkaGO is not set: the key frame cannot be shown");
  }
}

}  // namespace vetrik
