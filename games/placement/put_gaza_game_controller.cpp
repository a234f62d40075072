/*
 * Runs a placement game in which numbered picture tiles are put on numbered places. A start clears
 * the counts, deals random records to the tiles and gives a record the position of the place that
 * shares its number. ProverkaDoski judges a full board only: it wins when _endGame equals the
 * number of tiles, and otherwise costs a mistake. UpdateGame drives one key frame that moves over
 * the tiles until a tile is taken up, then over the places until it is put down. check_contract
 * reports scene data that the deal or the judging could not work with.
 */
#include "games/placement/put_gaza_game_controller.h"

#include <algorithm>
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/placement/put_gaza_image_controller.h"
#include "games/placement/put_gaza_place_controller.h"

namespace vetrik {

namespace {

// Heads the contract's reports and doubles as the component name when the object called kName is
// checked.
constexpr const char* kType = "PutGazaGameController";

// Null both for an unset list entry and for an object without the component, so callers need one
// test for the two cases.
PutGazaImageController* tile_of(engine::SceneObject* o) {
  return o ? o->get_component<PutGazaImageController>() : nullptr;
}
PutGazaPlaceController* place_of(engine::SceneObject* o) {
  return o ? o->get_component<PutGazaPlaceController>() : nullptr;
}

}  // namespace

// The mistake limit is set before the base start and the deal follows it, the same order as in
// MemoryGameController.
void PutGazaGameController::InitForStartGame() {
  CountMistakes(kKolvoOshibok);
  GameController::InitForStartGame();
  SetInterface();
}

// Forgetting _keyTile together with hiding the frame leaves no key carry for UpdateGame to finish.
// The next deal puts the frame back on the tiles.
void PutGazaGameController::InitForEndGame() {
  _focus.Hide();
  _keyTile = nullptr;
}

// The index is not checked: k must be below the size of _putGazaImagesGOList. An unset entry gives
// null, which the loops here test for.
PutGazaImageController* PutGazaGameController::tile(std::size_t k) const { return tile_of(_putGazaImagesGOList[k]); }

// Every start sends the tiles home first, a restart's and the first alike. Drawing again while the
// drawn record has been given out ends only while there are records to give: with fewer records
// than tiles, the tiles beyond them stay empty.
void PutGazaGameController::SetInterface() {
  // Both counts go back to zero together with the marks on the places below, since ProverkaDoski
  // takes _countVybran as the measure of a full board.
  _endGame = 0;
  _countVybran = 0;
  _keyTile = nullptr;
  // A recorded arrangement has one entry per tile, so an empty list matches none: the first full
  // board of a new deal is judged even if it repeats the last wrong one of the old deal.
  _lastNePrav.clear();
  // Holds pointers into _putGazaImagesList, so that vector must not grow or shrink while a deal is
  // in use.
  _randomPutGazaImagesList.clear();
  // The draw below skips marked records. With marks left from the last deal it could find none to
  // give and would loop for ever.
  for (PutGazaImage& record : _putGazaImagesList) record.EstVybran(false);
  for (engine::SceneObject* o : _putGazaPlacesGOList)
    if (PutGazaPlaceController* place = place_of(o)) place->EstVybran(false);

  const int n = static_cast<int>(_putGazaImagesList.size());
  // The cap is what makes the draw end. With 6 tiles and 4 records m is 4, and the loop stops
  // after four different records; with no records m is 0 and nothing is drawn.
  const int m = std::min(static_cast<int>(_putGazaImagesGOList.size()), n);
  engine::Random& random = engine().random();
  while (static_cast<int>(_randomPutGazaImagesList.size()) < m) {
    PutGazaImage& record = _putGazaImagesList[static_cast<std::size_t>(random.range(0, n))];
    if (record.EstVybran()) continue;
    record.EstVybran(true);
    _randomPutGazaImagesList.push_back(&record);
  }

  for (std::size_t j = 0; j < _putGazaImagesGOList.size(); ++j) {
    PutGazaImageController* t = tile(j);
    if (!t) continue;
    t->InitialPosition();
    // Tiles past the end of the draw get null, and Show is still called with it, so a picture from
    // an earlier deal does not have to be cleared elsewhere.
    PutGazaImage* record = j < _randomPutGazaImagesList.size() ? _randomPutGazaImagesList[j] : nullptr;
    t->Show(record);
    if (record)
      for (engine::SceneObject* o : _putGazaPlacesGOList) {
        const PutGazaPlaceController* place = place_of(o);
        if (!place || place->Index() != record->Index()) continue;
        // The position is turned from world space into this object's local space, so places under
        // different parents give comparable coordinates. A record whose number no place has keeps
        // the xPos and yPos it had.
        const engine::Vec2 at = object().inverse_transform_point(o->world_position());
        record->xPos(at.x);
        record->yPos(at.y);
        break;
      }
    t->PutGazaPlacesGOList(_putGazaPlacesGOList);
  }
  // Room for one entry per tile is taken now, so noting and copying arrangements during play need
  // not allocate.
  _arrangement.reserve(_putGazaImagesGOList.size());
  _lastNePrav.reserve(_putGazaImagesGOList.size());
  _focus.FitFrame(kRamkaMargin);
  frame_on_tiles(nullptr);
}

// Entry j becomes the list index of the place tile j sits on, or -1 for a missing tile or one on
// no listed place. With tile 0 on place 2, tile 1 at home and tile 2 on place 0 the result is 2,
// -1, 0.
void PutGazaGameController::note_arrangement() {
  _arrangement.clear();
  for (std::size_t j = 0; j < _putGazaImagesGOList.size(); ++j) {
    const PutGazaImageController* t = tile(j);
    const auto at = t ? std::find(_putGazaPlacesGOList.begin(), _putGazaPlacesGOList.end(), t->PutGazaPlaceGO())
                      : _putGazaPlacesGOList.end();
    _arrangement.push_back(at == _putGazaPlacesGOList.end() ? -1 : static_cast<int>(at - _putGazaPlacesGOList.begin()));
  }
}

void PutGazaGameController::ProverkaDoski() {
  // Without the test for an empty list, a game with no places would count as full at 0 of 0.
  if (_putGazaPlacesGOList.empty() || _countVybran != static_cast<int>(_putGazaPlacesGOList.size())) return;
  note_arrangement();
  // Lifting a tile from a wrong board and putting it back on the same place costs no second
  // mistake. Just the last wrong arrangement is remembered, so going from one wrong board to
  // another and back is judged again.
  if (_arrangement == _lastNePrav) return;
  start_routine(WaitForAnimation());
}

engine::Routine PutGazaGameController::WaitForAnimation() {
  // Set before the first wait, so the block covers the whole reaction. On the wrong branch
  // AfterReaction ends it, with a restart once the mistakes reach the limit or else by freeing the
  // input.
  _doNot = true;
  // The check starts on the number of places but the win is measured by the number of tiles, so
  // the two lists must be equally long. With 5 of each, a full board with _endGame at 3 is a
  // mistake and at 5 a win.
  if (_endGame == static_cast<int>(_putGazaImagesGOList.size())) {
    for (std::size_t j = 0; j < _putGazaImagesGOList.size(); ++j)
      if (PutGazaImageController* t = tile(j)) t->Tint(_colorPrav);
    co_await engine::wait_seconds(kProverkaTime);
    start_routine(EndGame());
    co_return;
  }
  // _arrangement is still the one ProverkaDoski noted just before starting this routine.
  _lastNePrav = _arrangement;
  // The mistake is counted ahead of AfterReaction, which decides by that count whether to restart.
  ReportMistake();
  PlaySound(2);
  for (std::size_t j = 0; j < _putGazaImagesGOList.size(); ++j)
    if (PutGazaImageController* t = tile(j); t && !t->EstPrav()) t->FlashNePrav();
  // The flash has to fit into this wait; check_tile holds its clip to the same kProverkaTime.
  co_await engine::wait_seconds(kProverkaTime);
  AfterReaction();
}

// _focus serves both lists, and the list given last decides whether a key press yields a tile or a
// place. A null argument leaves the frame where Set puts it.
void PutGazaGameController::frame_on_tiles(engine::SceneObject* on) {
  _focus.Set(_putGazaImagesGOList, _ramkaGO);
  if (on) _focus.Put(on);
}

// The tile goes up over the place it came from, or the first free one.
void PutGazaGameController::take_up(engine::SceneObject& chosen) {
  PutGazaImageController* t = tile_of(&chosen);
  if (!t) return;
  // One carry at a time: a tile already carried, by the pointer as well as by the keys, refuses
  // the new one.
  for (std::size_t j = 0; j < _putGazaImagesGOList.size(); ++j)
    if (PutGazaImageController* other = tile(j); other && other->Carried()) return;
  // TakeUp can refuse. _keyTile is set after it succeeds, so UpdateGame does not follow a carry
  // that never began.
  if (!t->TakeUp()) return;
  _keyTile = t;
  engine::SceneObject* over = t->FromPlace();
  for (engine::SceneObject* o : _putGazaPlacesGOList) {
    if (over) break;
    if (const PutGazaPlaceController* place = place_of(o); place && !place->EstVybran()) over = o;
  }
  // Reached when the tile came from no place and none is free: the frame then starts on the first
  // place, taken or not.
  if (!over && !_putGazaPlacesGOList.empty()) over = _putGazaPlacesGOList.front();
  // The frame must be given the places before Put, because until now it runs over the tiles.
  _focus.Set(_putGazaPlacesGOList, _ramkaGO);
  _focus.Put(over);
  if (over) t->CarryOver(*over);
}

// The frame moves while the board is judged; a tile is taken up or put down only when the game
// takes input. A carry the keys began and something else ended (the pointer, a pause) leaves the
// frame on that tile.
void PutGazaGameController::UpdateGame() {
  if (!FocusFree()) return;
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  // This comes before the keys are read, so that a press in the same frame already chooses among
  // tiles and is not taken for a place to drop on.
  if (_keyTile && !_keyTile->CarriedByKeys()) {
    engine::SceneObject* was = &_keyTile->object();
    _keyTile = nullptr;
    frame_on_tiles(was);
  }
  // Reading is not tied to InputFree, which is why the frame still moves during a reaction; the
  // tests of step.act below hold back the action alone.
  const KeyFocus::Step step = _focus.Read(*input);
  if (!_keyTile) {
    if (step.act && InputFree()) take_up(*step.act);
    return;
  }
  // While a tile is carried, step.act is a place. If a press and a move come in one frame, the
  // press wins as long as input is free; otherwise the tile just follows the frame.
  if (step.act && InputFree()) {
    PutGazaImageController* t = _keyTile;
    _keyTile = nullptr;
    t->PutDownOn(*step.act);
    frame_on_tiles(&t->object());
  } else if (step.moved && _focus.Focused()) {
    _keyTile->CarryOver(*_focus.Focused());
  }
}

// The contract's messages quote these field names, apart from _colorPrav, so a renamed field needs
// its messages changed too.
void PutGazaGameController::reflect(engine::TypeBuilder<PutGazaGameController>& t) {
  t.base<GameController>();
  t.field("_putGazaPlacesGOList", &PutGazaGameController::_putGazaPlacesGOList);
  t.field("_putGazaImagesGOList", &PutGazaGameController::_putGazaImagesGOList);
  t.field("_putGazaImagesList", &PutGazaGameController::_putGazaImagesList);
  t.field("_colorPrav", &PutGazaGameController::_colorPrav, engine::Color{0.612f, 0.8f, 0.396f, 1.0f});
  t.field("_ramkaGO", &PutGazaGameController::_ramkaGO);
}

namespace {

// The rect goes through the full world matrix, so the position and scale of the parents count.
engine::Rect world_rect(const engine::SceneObject& o) { return engine::transformed_bounds(o.world_matrix(), o.local_rect()); }

// A caption taller than its label runs over the picture or off the tile, and a word wider than the
// label is broken in two: a child reads neither.
void check_caption(const engine::Text& label, const std::string& caption, const engine::SceneObject& at,
                   ContractReport& report) {
  // At most one problem is reported for a caption: being too tall comes first and hides a broken
  // word.
  const ContractReport::TextFit fit = ContractReport::text_fit(label, caption);
  if (fit.too_tall())
    report.problem(&at, kType,
                   "the caption «" + caption + "» takes " + std::to_string(fit.lines) + " lines, " +
                       engine::format_default(fit.height) + " high where " + engine::format_default(fit.room) +
                       " fit on the tile's " + label.object().path());
  else if (fit.word_broken)
    report.problem(&at, kType, "the caption «" + caption + "» has a word too wide for the tile: it is broken in two");
}

// The label of a place's number badge (its child "Nomer"), when it shows one.
const engine::Text* number_label(engine::SceneObject& place) {
  // Looks at the badge itself and then at its direct children, no deeper. A null result makes the
  // contract skip the comparison of shown number and Index.
  engine::SceneObject* badge = place.find_child("Nomer");
  if (!badge) return nullptr;
  if (const auto* text = badge->get_component<engine::Text>()) return text;
  for (int k = 0; k < badge->child_count(); ++k)
    if (const auto* text = badge->child(k)->get_component<engine::Text>()) return text;
  return nullptr;
}

// The caller passes kProverkaTime as wait, the same time the wrong reaction holds the board, so a
// change of that constant moves this limit along with it.
void check_tile(engine::SceneObject& t, float wait, ContractReport& report) {
  report.need_component<engine::Image>(t, kType, "Image");
  report.need_component<engine::Collider>(t, kType, "2D collider");
  if (auto* picture = report.need_child(t, kType, PutGazaImageController::kPicture))
    report.need_component<engine::Image>(*picture, kType, "Image");
  if (auto* caption = report.need_child(t, kType, PutGazaImageController::kCaption))
    report.need_component<engine::Text>(*caption, kType, "Text");
  // The board is free again a second after a wrong check: the flash must be over by then.
  if (auto* nePrav = report.need_child(t, kType, PutGazaImageController::kNePrav))
    report.need_clip_within(*nePrav, kType, PutGazaImageController::kClipNePrav, wait);
}

}  // namespace

void PutGazaGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  const auto games = scene.components_of<PutGazaGameController>(true);
  // Collected over all the games of the scene for the search for strays at the end. With no game
  // at all they stay empty, and the tiles and places found are still reported.
  std::vector<engine::SceneObject*> listed_tiles, listed_places;
  for (PutGazaGameController* game : games) {
    engine::SceneObject& o = game->object();
    // The tiles find their game by this name.
    if (auto* named = report.need_object(scene, &o, kType, kName))
      report.need_component<PutGazaGameController>(*named, kType, kType);
    if (!game->_ramkaGO) report.problem(&o, kType, "_ramkaGO is not set: the key frame cannot be shown");

    // Just the entries that have their component get in. The code below relies on this when it
    // uses get_component on a place without testing the result.
    std::vector<engine::SceneObject*> places, tiles;
    for (std::size_t k = 0; k < game->_putGazaPlacesGOList.size(); ++k) {
      engine::SceneObject* p = game->_putGazaPlacesGOList[k];
      if (!p)
        report.problem(&o, kType, "_putGazaPlacesGOList entry " + std::to_string(k) + " is not set");
      else if (report.need_component<PutGazaPlaceController>(*p, kType, "PutGazaPlaceController"))
        places.push_back(p);
    }
    for (std::size_t k = 0; k < game->_putGazaImagesGOList.size(); ++k) {
      engine::SceneObject* t = game->_putGazaImagesGOList[k];
      if (!t) {
        report.problem(&o, kType, "_putGazaImagesGOList entry " + std::to_string(k) + " is not set");
      } else if (report.need_component<PutGazaImageController>(*t, kType, "PutGazaImageController")) {
        tiles.push_back(t);
        check_tile(*t, kProverkaTime, report);
      }
    }
    listed_tiles.insert(listed_tiles.end(), tiles.begin(), tiles.end());
    listed_places.insert(listed_places.end(), places.begin(), places.end());

    // These sizes include unset entries, because the deal and ProverkaDoski go by the full list
    // sizes too.
    const std::size_t p = game->_putGazaPlacesGOList.size();
    const std::size_t m = game->_putGazaImagesGOList.size();
    const std::size_t n = game->_putGazaImagesList.size();
    if (p == 0) report.problem(&o, kType, "has no place in _putGazaPlacesGOList: it can never be won");
    if (m < p)
      report.problem(&o, kType, "has " + std::to_string(m) + " tiles for " + std::to_string(p) +
                                    " places: the board could never be filled");
    else if (m > p)
      report.problem(&o, kType, "has " + std::to_string(m) + " tiles for " + std::to_string(p) +
                                    " places: a tile would be left over and the board never right");
    // With 6 pictures for 5 tiles the deal draws 5 and leaves a random one out, so the place with
    // its number has no right tile in that round.
    if (n < m)
      report.problem(&o, kType, "has " + std::to_string(n) + " pictures for " + std::to_string(m) +
                                    " tiles: a tile would get none and the board could never be filled");
    else if (n > m)
      report.problem(&o, kType, "has " + std::to_string(n) + " pictures for " + std::to_string(m) +
                                    " tiles: the draw would leave some out, and their places could never be right");

    // The numbers: each place its own, each picture a place's, one to one.
    std::vector<int> seen_place;
    for (engine::SceneObject* place : places) {
      const int number = place->get_component<PutGazaPlaceController>()->Index();
      // The text must match the plain decimal form exactly: a badge reading "07" on place 7 is
      // reported.
      if (const engine::Text* shown = number_label(*place); shown && shown->text() != std::to_string(number))
        report.problem(place, kType, "shows the number «" + shown->text() + "» but is the place " + std::to_string(number) +
                                         ": a child would put the wrong picture on it");
      if (std::find(seen_place.begin(), seen_place.end(), number) != seen_place.end())
        report.problem(place, kType, "has the number " + std::to_string(number) + " of another place: one of them would never get its picture");
      seen_place.push_back(number);
    }
    // Gives the first place with the number, as the deal does, or null when no place has it.
    auto place_numbered = [&](int number) -> engine::SceneObject* {
      for (engine::SceneObject* place : places)
        if (place->get_component<PutGazaPlaceController>()->Index() == number) return place;
      return nullptr;
    };
    // Missing pictures and empty captions are reported on their own and not added here, so two of
    // them do not also count as alike.
    std::vector<ContractReport::Told> pictures, captions;
    std::vector<int> seen_record;
    for (std::size_t k = 0; k < n; ++k) {
      const PutGazaImage& record = game->_putGazaImagesList[k];
      const std::string which = "_putGazaImagesList entry " + std::to_string(k) +
                                (record.Text().empty() ? std::string() : " «" + record.Text() + "»");
      // The place also serves as the object the picture and caption are told against, with the
      // game's own object standing in when there is none.
      engine::SceneObject* own = place_numbered(record.Index());
      if (!own)
        report.problem(&o, kType, which + " has the number " + std::to_string(record.Index()) +
                                      ", which no place has: its tile could never be on its own place");
      else if (std::find(seen_record.begin(), seen_record.end(), record.Index()) != seen_record.end())
        report.problem(&o, kType, which + " belongs on " + own->path() +
                                      " with another picture: only one tile can sit there");
      seen_record.push_back(record.Index());
      if (!record.Image())
        report.problem(&o, kType, which + " has no _image: its tile would show no picture");
      else
        pictures.push_back({own ? own : &o, record.Image()->path()});
      if (record.Text().empty())
        report.problem(&o, kType, which + " has no _text: its tile would have no caption");
      else
        captions.push_back({own ? own : &o, record.Text()});
    }
    // The other direction of the match. With places 1, 2, 3 and records 1, 2, 2, the loop above
    // reports the second 2 and this one reports place 3.
    for (engine::SceneObject* place : places) {
      const int number = place->get_component<PutGazaPlaceController>()->Index();
      if (std::find(seen_record.begin(), seen_record.end(), number) == seen_record.end())
        report.problem(place, kType, "has the number " + std::to_string(number) +
                                         ", which no picture has: the board could never be right");
    }
    report.need_distinct(pictures, kType, "the picture for the place", "picture");
    report.need_distinct(captions, kType, "the picture for the place", "caption");
    // The label of the first tile stands for all of them, though a record can land on any tile, so
    // the tiles' labels should share one size and font.
    if (!tiles.empty())
      if (engine::SceneObject* label = tiles.front()->find_child(PutGazaImageController::kCaption))
        if (const auto* text = label->get_component<engine::Text>())
          for (const PutGazaImage& record : game->_putGazaImagesList)
            if (!record.Text().empty()) check_caption(*text, record.Text(), o, report);

    // Within reach: the tiles by their colliders, the places by their rects; no tile's home on a place.
    const engine::SceneObject* board = o.find_child("Board");
    report.need_reachable(tiles, kType, "the tile", board);
    // Without a Board that has a rect, the screen takes its part. A place that passed the screen
    // test then passes the board test as well, so board->path() is not reached with a null board.
    const engine::Rect board_rect = board && board->has_rect() ? world_rect(*board) : ContractReport::screen();
    for (std::size_t a = 0; a < places.size(); ++a) {
      const engine::Rect r = world_rect(*places[a]);
      // Written as a negated test so that a size that is not a number fails as well as zero or a
      // negative one. Such a place skips the remaining checks.
      if (!(r.w > 0 && r.h > 0)) {
        report.problem(places[a], kType, "the place has no size: no tile can land on it");
        continue;
      }
      if (!ContractReport::lies_inside(r, ContractReport::screen()))
        report.problem(places[a], kType, "the place lies beyond the picture's edge: a child cannot reach it");
      else if (!ContractReport::lies_inside(r, board_rect))
        report.problem(places[a], kType, "the place lies beyond the board " + board->path());
      // Comparing with earlier places alone visits each pair once, so an overlap is reported once,
      // on the later place.
      for (std::size_t b = 0; b < a; ++b)
        if (ContractReport::covers(r, world_rect(*places[b])))
          report.problem(places[a], kType, "the place covers " + places[b]->path() + ": a tile dropped on the shared part lands on only one of them");
      // The tiles are measured where the scene lays them, which is taken as their home.
      for (engine::SceneObject* t : tiles)
        if (const auto* collider = t->get_component<engine::Collider>(); collider && ContractReport::covers(r, collider->world_bounds()))
          report.problem(t, kType, "the tile lies at home on the place " + places[a]->path() + ": it would cover a place the board needs");
    }
  }
  // Objects the game never deals to or drops on.
  for (PutGazaImageController* t : scene.components_of<PutGazaImageController>(true))
    if (std::find(listed_tiles.begin(), listed_tiles.end(), &t->object()) == listed_tiles.end())
      report.problem(&t->object(), kType, games.empty() ? "has no game PutGazaGame in the scene"
                                                        : "is not in _putGazaImagesGOList: the game never deals to it");
  // The pipeline builder stands on these places too: a place inside another game's panel is that
  // game's to check.
  const auto another_games = [](const engine::SceneObject& o) {
    // The nearest game above the object decides, and the search starts at its parent.
    for (const engine::SceneObject* a = o.parent(); a; a = a->parent())
      if (const auto* game = a->get_component<GameController>()) return dynamic_cast<const PutGazaGameController*>(game) == nullptr;
    // With no game above it, a place belongs to nobody else and is reported if unlisted.
    return false;
  };
  for (PutGazaPlaceController* p : scene.components_of<PutGazaPlaceController>(true))
    if (std::find(listed_places.begin(), listed_places.end(), &p->object()) == listed_places.end() &&
        !another_games(p->object()))
      report.problem(&p->object(), kType, games.empty() ? "has no game PutGazaGame in the scene"
                                                        : "is not in _putGazaPlacesGOList: no tile ever lands on it");
}

}  // namespace vetrik
