/*
 * Deals the pipeline's pictures onto the tiles, lets the keys swap tiles, and checks that the
 * scene can be played and won. SetInterface shuffles pointers to the records, gives tile j the
 * j-th of them and lays it on place j; each tile's home position then tells tile_on which place it
 * belongs to. UpdateGame ends the round when the time is up, or else turns key choices into taking
 * a tile, putting it down or PutOnto. WaitForAnimation runs the win once a deal. check_contract
 * tests the same lists the deal uses, entry by entry.
 */
#include "games/placement/stroitel_gazoprovod_game_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/application_controller.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "games/placement/put_gaza_place_controller.h"
#include "games/placement/stroitel_gazoprovod_image_controller.h"

namespace vetrik {

namespace {

constexpr const char* kType = "StroitelGazoprovodGameController";
static_assert(StroitelGazoprovodGameController::kSecVsego > 0, "the clock's time; at zero the game is lost at once");
static_assert(StroitelGazoprovodGameController::kShuffles > 0, "at least one shuffle deals the tiles");

// Null gives null, here and in place_of, so unset list entries can be passed straight in and the
// callers test only the result.
StroitelGazoprovodImageController* tile_of(engine::SceneObject* o) {
  return o ? o->get_component<StroitelGazoprovodImageController>() : nullptr;
}
const PutGazaPlaceController* place_of(const engine::SceneObject* o) {
  return o ? o->get_component<PutGazaPlaceController>() : nullptr;
}

}  // namespace

// The tiles' marks from the last round are cleared before SetInterface deals again.
void StroitelGazoprovodGameController::InitForStartGame() {
  CountTime(kSecVsego);
  GameController::InitForStartGame();
  _endGame = 0;
  for (std::size_t j = 0; j < _strGazImagesGOList.size(); ++j)
    if (StroitelGazoprovodImageController* t = tile(j)) t->EstPrav(false);
  SetInterface();
}

// The end may come while the keys hold a tile, so that tile is lowered here too.
void StroitelGazoprovodGameController::InitForEndGame() {
  _focus.Hide();
  drop_key_tile();
}

// j must be below the list's size. The result is nullptr for an unset entry or an object without
// the tile component, so callers test it.
StroitelGazoprovodImageController* StroitelGazoprovodGameController::tile(std::size_t j) const {
  return tile_of(_strGazImagesGOList[j]);
}

// Whether this order would lay every tile right at once. Record j is compared with place j by
// number, not by object: places numbered 3, 1, 2 are finished by records 3, 1, 2 and not by 3, 2,
// 1. Too few records or a missing place count as not finished.
bool StroitelGazoprovodGameController::finished(const std::vector<StrGazImage*>& order) const {
  if (order.size() < _strGazImagesGOList.size()) return false;
  for (std::size_t j = 0; j < _strGazImagesGOList.size(); ++j) {
    const PutGazaPlaceController* place = j < _strGazPlacesGOList.size() ? place_of(_strGazPlacesGOList[j]) : nullptr;
    if (!place || order[j]->Index() != place->Index()) return false;
  }
  return true;
}

// Shuffles give every order of the records alike in a bounded number of draws, as drawing again
// until a free record comes up would; a shuffle that comes out finished is drawn again, so every
// other order stays alike. Only after kShuffles finished shuffles in a row (1 in 720^8 for six
// tiles; for two tiles the one other order is what the swap gives) are the first two swapped. With
// fewer records than tiles the tiles beyond them stay empty, and the game cannot be won.
void StroitelGazoprovodGameController::SetInterface() {
  // The list holds pointers into _strGazImagesList from the deal before, so it is emptied before
  // new ones are added.
  _randomStrGazImagesList.clear();
  drop_key_tile();
  // Opens again the latch that WaitForAnimation closes; without this a second round could not be
  // won.
  _pobeda = false;
  for (StrGazImage& record : _strGazImagesList) record.EstVybran(false);

  // Only pointers are shuffled and the records stay where they are. The dealt pointers are kept
  // after this method, so _strGazImagesList must not grow or shrink during a round.
  std::vector<StrGazImage*> order;
  order.reserve(_strGazImagesList.size());
  for (StrGazImage& record : _strGazImagesList) order.push_back(&record);
  engine::Random& random = engine().random();
  for (int k = 0; k < kShuffles; ++k) {
    random.shuffle(order);
    if (!finished(order)) break;
  }
  // With a single record there is nothing to swap, and the order stays as it is.
  if (finished(order) && order.size() >= 2) std::swap(order[0], order[1]);
  // The number of tiles that get a picture. With 4 records for 6 tiles, m is 4 and tiles 4 and 5
  // get a null record; with 7 records for 6 tiles, the last one in the shuffled order is left out.
  const std::size_t m = std::min(order.size(), _strGazImagesGOList.size());
  for (std::size_t j = 0; j < m; ++j) {
    order[j]->EstVybran(true);
    _randomStrGazImagesList.push_back(order[j]);
  }

  for (std::size_t j = 0; j < _strGazImagesGOList.size(); ++j) {
    StroitelGazoprovodImageController* t = tile(j);
    if (!t) continue;
    StrGazImage* record = j < m ? _randomStrGazImagesList[j] : nullptr;
    // Null is passed on as well, so a tile left empty by this deal does not hold on to its record
    // from the last one.
    t->StrGazImage(record);
    if (auto* image = t->object().get_component<engine::Image>()) {
      // Without a picture an image draws a plain plate.
      image->set_enabled(record != nullptr);
      if (record) image->set_sprite(record->Image());
    }
    if (record) {
      record->EstVybran(false);
      // A record no place has can never lie right.
      record->xPos(std::numeric_limits<float>::infinity());
      record->yPos(std::numeric_limits<float>::infinity());
      // The first place with the record's number decides, so if two places share a number, the
      // later one is not taken as the record's own.
      for (engine::SceneObject* o : _strGazPlacesGOList)
        if (const PutGazaPlaceController* place = place_of(o); place && place->Index() == record->Index()) {
          const engine::Vec2 at = object().inverse_transform_point(o->world_position());
          record->xPos(at.x);
          record->yPos(at.y);
          break;
        }
    }
    engine::SceneObject& o = t->object();
    // World positions are used because tile and place may have different parents. A tile without a
    // place at its index stays where it is.
    if (j < _strGazPlacesGOList.size() && _strGazPlacesGOList[j]) o.set_world_position(_strGazPlacesGOList[j]->world_position());
    o.set_local_z(0);
    // Taken after the move, in the panel's space: tile_on compares this home with the places, so
    // an earlier reading would tie the tile to the wrong one.
    t->InitialPosition(object().inverse_transform_point(o.world_position()));
    t->StrGazPlacesGOList(_strGazPlacesGOList);
    t->StrGazImagesGOList(_strGazImagesGOList);
  }
  // The key frame goes over the places, not the tiles, and tile_on finds the tile afterwards.
  // Unset entries are left out, so these indexes may differ from those of _strGazPlacesGOList.
  std::vector<engine::SceneObject*> places;
  for (engine::SceneObject* o : _strGazPlacesGOList)
    if (o) places.push_back(o);
  _focus.Set(std::move(places), _ramkaGO);
  _focus.FitFrame(kRamkaMargin);
}

// Finds the tile by its home, not by where it is now, so a tile that is raised or on its way is
// still found. The homes may differ from the place by up to 1 unit on each axis: a home at (100,
// 50) matches a place at (100.4, 49.8), but not one at (101.5, 50).
StroitelGazoprovodImageController* StroitelGazoprovodGameController::tile_on(const engine::SceneObject* place) const {
  if (!place) return nullptr;
  const engine::Vec2 at = object().inverse_transform_point(place->world_position());
  for (std::size_t j = 0; j < _strGazImagesGOList.size(); ++j)
    if (StroitelGazoprovodImageController* t = tile(j)) {
      const engine::Vec2 home = t->InitialPosition();
      if (std::fabs(home.x - at.x) <= 1 && std::fabs(home.y - at.y) <= 1) return t;
    }
  return nullptr;
}

// Can be called with no tile taken, so each way out of key play calls it without asking first.
void StroitelGazoprovodGameController::drop_key_tile() {
  if (_keyTile) _keyTile->Raise(false);
  _keyTile = nullptr;
}

// The pointer takes over from the keys. Another tile the keys held is lowered; if it is the same
// tile, it is only forgotten and not lowered, since the pointer has it now.
void StroitelGazoprovodGameController::PointerTook(StroitelGazoprovodImageController& tile) {
  if (_keyTile && _keyTile != &tile) _keyTile->Raise(false);
  _keyTile = nullptr;
}

// The first step runs as the tile starts it: the block is set before the next tile looks.
engine::Routine StroitelGazoprovodGameController::WaitForAnimation() {
  // Lets the win run once a deal: a second call, say from another tile that finds the pipe
  // finished, ends here and starts no second EndGame.
  if (_pobeda) co_return;
  _pobeda = true;
  // Everything from here to the wait is done in one go, so neither the key frame nor a raised tile
  // is left over while the town's animation plays.
  ApplicationController::DoNot(true);
  _focus.Hide();
  drop_key_tile();
  // A panel without the town or its animation skips only the show; the wait and the end still
  // follow.
  if (engine::SceneObject* gorod = object().find_child(kGorod))
    if (auto* animation = gorod->get_component<engine::Animation>()) animation->play(kClipPrav);
  co_await engine::wait_seconds(kPobedaWait);
  start_routine(EndGame());
}

// The time is looked at only while the game takes input: a pipe finished in the frame the clock
// runs out has already held the input, and stays a win.
void StroitelGazoprovodGameController::UpdateGame() {
  // Checked every frame, so a tile the keys hold is put down as soon as the input is held and is
  // not still in hand when play goes on.
  if (!InputFree()) {
    drop_key_tile();
    return;
  }
  if (LimitReached()) {
    drop_key_tile();
    // The return keeps a key press in this same frame from moving a tile after the time is up.
    start_routine(EndGame());
    return;
  }
  // The keys wait while the pointer carries a tile.
  for (std::size_t j = 0; j < _strGazImagesGOList.size(); ++j)
    if (const StroitelGazoprovodImageController* t = tile(j); t && t->Carried()) return;
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  engine::SceneObject* chosen = _focus.Read(*input).act;
  if (!chosen) return;
  // Null when no tile has its home on the chosen place.
  StroitelGazoprovodImageController* t = tile_on(chosen);
  // Choosing a place has three outcomes. With nothing in hand its tile is taken, unless there is
  // none or it has no picture. Choosing the taken tile's own place puts it down again. Any other
  // place gets the taken tile: take on place 0, choose place 2, and the tile goes to PutOnto with
  // place 2.
  if (!_keyTile) {
    if (!t || !t->StrGazImage()) return;
    _keyTile = t;
    t->Raise(true);
    PlaySound(0);
  } else if (t == _keyTile) {
    drop_key_tile();
  } else {
    StroitelGazoprovodImageController* taken = _keyTile;
    // Cleared before the call, so whatever PutOnto sets off, such as the win with its
    // drop_key_tile, finds no tile in the keys' hand.
    _keyTile = nullptr;
    taken->PutOnto(*chosen);
  }
}

// Tiles and places are paired by their position in the two lists, so reordering one of them in the
// scene changes where tiles are dealt.
void StroitelGazoprovodGameController::reflect(engine::TypeBuilder<StroitelGazoprovodGameController>& t) {
  t.base<GameController>();
  t.field("_strGazPlacesGOList", &StroitelGazoprovodGameController::_strGazPlacesGOList);
  t.field("_strGazImagesGOList", &StroitelGazoprovodGameController::_strGazImagesGOList);
  t.field("_strGazImagesList", &StroitelGazoprovodGameController::_strGazImagesList);
  t.field("_ramkaGO", &StroitelGazoprovodGameController::_ramkaGO);
}

namespace {

// In world space, so that objects under different parents can be compared.
engine::Rect world_rect(const engine::SceneObject& o) { return engine::transformed_bounds(o.world_matrix(), o.local_rect()); }

std::string str(std::size_t n) { return std::to_string(n); }

// The places by their rects, where a drop lands: each of a size, within reach, none over another.
void check_places(const std::vector<engine::SceneObject*>& places, const engine::SceneObject* board,
                  ContractReport& report) {
  // Without a board that has a rect, only the screen limits the places, and the board's own test
  // further down is skipped.
  const bool has_board = board && board->has_rect();
  const engine::Rect board_rect = has_board ? world_rect(*board) : ContractReport::screen();
  for (std::size_t a = 0; a < places.size(); ++a) {
    const engine::Rect r = world_rect(*places[a]);
    if (!places[a]->has_rect() || !(r.w > 0 && r.h > 0)) {
      report.problem(places[a], kType, "the place has no size: no tile can be dropped on it");
      continue;
    }
    // One message for each place here: one that is off the screen is not reported against the
    // board as well.
    if (!ContractReport::lies_inside(r, ContractReport::screen()))
      report.problem(places[a], kType, "the place lies beyond the picture's edge: a child cannot reach it");
    else if (has_board && !ContractReport::lies_inside(r, board_rect))
      report.problem(places[a], kType, "the place lies beyond the board " + board->path());
    // Only earlier places are compared, so each pair is tested once: for three places 1 with 0,
    // then 2 with 0 and 2 with 1.
    for (std::size_t b = 0; b < a; ++b)
      if (ContractReport::covers(r, world_rect(*places[b])))
        report.problem(places[a], kType,
                       "the place covers " + places[b]->path() + ": a tile dropped on the shared part lands on only one of them");
  }
}

// The tiles as the deal lays them, tile j on place j: each collider of a size, within reach, none
// over another. They are put back where the scene has them.
void check_dealt_tiles(const std::vector<engine::SceneObject*>& tiles, const std::vector<engine::SceneObject*>& places,
                       const engine::SceneObject* board, ContractReport& report) {
  // Two lists in step: was[k] is the old position of dealt[k], whatever entries of tiles were
  // skipped.
  std::vector<engine::SceneObject*> dealt;
  std::vector<engine::Vec2> was;
  for (std::size_t j = 0; j < tiles.size(); ++j) {
    engine::SceneObject* t = tiles[j];
    // Tiles without these parts are passed over silently, as check_contract reports them itself.
    if (!t || !t->get_component<StroitelGazoprovodImageController>() || !t->get_component<engine::Collider>()) continue;
    dealt.push_back(t);
    // The local position is saved before the move, so the last loop can put the tile back exactly
    // and the check leaves the scene as it found it.
    was.push_back(t->local_position());
    if (j < places.size() && places[j]) t->set_world_position(places[j]->world_position());
  }
  report.need_reachable(dealt, kType, "the tile", board && board->has_rect() ? board : nullptr);
  for (std::size_t k = 0; k < dealt.size(); ++k) dealt[k]->set_local_position(was[k]);
}

}  // namespace

// Goes from single parts to the whole: first that each list entry is set and has its components,
// then the counts, then the numbers that join pictures to places, and last what can be reached.
// The later steps rely on lists the earlier ones filter. Problems are gathered in the report and
// do not stop the check, so one run shows as many as it can.
void StroitelGazoprovodGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  const auto games = scene.components_of<StroitelGazoprovodGameController>(true);
  // Gathered over all games in the scene, for the search for unlisted tiles at the end.
  std::vector<engine::SceneObject*> listed_tiles;
  for (StroitelGazoprovodGameController* game : games) {
    engine::SceneObject& o = game->object();
    // The tiles find their game by this name.
    if (auto* named = report.need_object(scene, &o, kType, kName))
      report.need_component<StroitelGazoprovodGameController>(*named, kType, kType);
    if (!game->_ramkaGO) report.problem(&o, kType, "_ramkaGO is not set: the key frame cannot be shown");
    // The town's lights come on within the wait before the end sequence.
    if (auto* gorod = report.need_child(o, kType, kGorod)) {
      report.need_clip_within(*gorod, kType, kClipPrav, kPobedaWait);
      report.need_comes_to_rest(*gorod, kType, kPobedaWait);
    }

    // Every list entry set, with its parts, and on the panel: positions are kept in its space.
    std::vector<engine::SceneObject*> places;
    for (std::size_t k = 0; k < game->_strGazPlacesGOList.size(); ++k) {
      engine::SceneObject* p = game->_strGazPlacesGOList[k];
      if (!p) {
        report.problem(&o, kType, "_strGazPlacesGOList entry " + str(k) + " is not set");
        continue;
      }
      if (!p->is_descendant_of(o)) report.problem(p, kType, "the place is not on the panel " + o.path());
      // Only places with the component get in, which is why the loops below use place_of(place)
      // without a null test.
      if (report.need_component<PutGazaPlaceController>(*p, kType, "PutGazaPlaceController")) places.push_back(p);
    }
    for (std::size_t k = 0; k < game->_strGazImagesGOList.size(); ++k) {
      engine::SceneObject* t = game->_strGazImagesGOList[k];
      if (!t) {
        report.problem(&o, kType, "_strGazImagesGOList entry " + str(k) + " is not set");
        continue;
      }
      if (!t->is_descendant_of(o)) report.problem(t, kType, "the tile is not on the panel " + o.path());
      report.need_component<engine::Image>(*t, kType, "Image");
      report.need_component<engine::Collider>(*t, kType, "2D collider");
      report.need_component<StroitelGazoprovodImageController>(*t, kType, "StroitelGazoprovodImageController");
      listed_tiles.push_back(t);
    }

    // One tile for each place, one picture for each tile, and time for the swaps.
    const std::size_t p = game->_strGazPlacesGOList.size();
    // The counts are of the lists as filled in the scene, unset entries included.
    const std::size_t m = game->_strGazImagesGOList.size();
    const std::size_t n = game->_strGazImagesList.size();
    if (m == 0)
      report.problem(&o, kType, "has no tile in _strGazImagesGOList: there is nothing to build");
    else if (m == 1)
      report.problem(&o, kType, "has one tile: it always lies on its own place, and the game would be won before it begins");
    if (m != p)
      report.problem(&o, kType, "has " + str(m) + " tiles for " + str(p) + " places: every place must hold one tile");
    if (n < m)
      report.problem(&o, kType, "has " + str(n) + " pictures for " + str(m) +
                                    " tiles: a tile would get none and the pipe could never be finished");
    else if (n > m)
      report.problem(&o, kType, "has " + str(n) + " pictures for " + str(m) +
                                    " tiles: the draw would leave some out, and their places could never be right");
    // Putting m tiles in order takes at most m - 1 swaps, since each swap can lay one tile right
    // and the last one lays two: six tiles need 5 at most. Testing m >= 2 first also keeps m - 1
    // from wrapping round at zero, as m is unsigned.
    if (m >= 2 && static_cast<float>(m - 1) * kSecondsPerSwap > kSecVsego)
      report.problem(&o, kType, "has " + str(m) + " tiles: a deal may need " + str(m - 1) + " swaps, more than the " +
                                    engine::format_default(kSecVsego) + " seconds on the clock allow at " +
                                    engine::format_default(kSecondsPerSwap) + " seconds a swap");

    // The numbers: each place its own, each picture a place's, one to one.
    std::vector<int> seen_place;
    // The first place with a number is accepted and each later one is reported: numbers 1, 2, 2
    // give one problem, on the third place.
    for (engine::SceneObject* place : places) {
      const int number = place_of(place)->Index();
      if (std::find(seen_place.begin(), seen_place.end(), number) != seen_place.end())
        report.problem(place, kType, "has the number " + std::to_string(number) +
                                         " of another place: the pipe could be right on either, and one tile would never count");
      seen_place.push_back(number);
    }
    auto place_numbered = [&](int number) -> engine::SceneObject* {
      for (engine::SceneObject* place : places)
        if (place_of(place)->Index() == number) return place;
      return nullptr;
    };
    std::vector<ContractReport::Told> pictures;
    std::vector<int> seen_record;
    for (std::size_t k = 0; k < n; ++k) {
      const StrGazImage& record = game->_strGazImagesList[k];
      const std::string which = "_strGazImagesList entry " + str(k);
      engine::SceneObject* own = place_numbered(record.Index());
      if (!own)
        report.problem(&o, kType, which + " has the number " + std::to_string(record.Index()) +
                                      ", which no place has: its tile could never lie on its own place");
      else if (std::find(seen_record.begin(), seen_record.end(), record.Index()) != seen_record.end())
        report.problem(&o, kType, which + " belongs on " + own->path() +
                                      " with another picture: two tiles for one place, and one of them could never lie right");
      // Added even when a problem was found, because the loop over the places below needs every
      // number some picture has.
      seen_record.push_back(record.Index());
      if (!record.Image())
        report.problem(&o, kType, which + " has no _image: its tile would show no picture");
      else
        pictures.push_back({own ? own : &o, record.Image()->path()});
    }
    // The same match seen from the places. With places 1, 2, 3 and pictures 1, 2, 2, the loop
    // above reports the second picture 2 and this one reports place 3.
    for (engine::SceneObject* place : places) {
      const int number = place_of(place)->Index();
      if (std::find(seen_record.begin(), seen_record.end(), number) == seen_record.end())
        report.problem(place, kType, "has the number " + std::to_string(number) +
                                         ", which no picture has: no tile belongs there, and the pipe could never be finished");
    }
    // Pictures are told apart by their paths, so two records with the same image are caught even
    // when their numbers differ.
    report.need_distinct(pictures, kType, "the tile for the place", "picture");

    // Within reach, the tiles as dealt and the places where they are dropped.
    const engine::SceneObject* board = o.find_child("Board");
    // Gets the unfiltered lists because it pairs tile j with place j, and a dropped entry would
    // shift all the pairs after it. check_places gets the filtered one, as it uses each entry
    // without a null test.
    check_dealt_tiles(game->_strGazImagesGOList, game->_strGazPlacesGOList, board, report);
    check_places(places, board, report);
  }
  // Looks from the other side, at tiles in the scene that no game lists. If there is no game at
  // all, every tile is reported, with the message that the game is missing.
  for (StroitelGazoprovodImageController* t : scene.components_of<StroitelGazoprovodImageController>(true))
    if (std::find(listed_tiles.begin(), listed_tiles.end(), &t->object()) == listed_tiles.end())
      report.problem(&t->object(), kType,
                     games.empty() ? std::string("has no game ") + kName + " in the scene"
                                   : "is not in _strGazImagesGOList: the game never deals to it");
}

}  // namespace vetrik
