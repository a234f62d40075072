/*
 * Runs a round in which numbered pictures are tapped in rising rank, from the random deal to the
 * win or the mistake. SetInterface builds two lists matched by position, the tagged tiles and
 * pointers to the numbers drawn for them, and gives the tiles to the key frame. A tile judges its
 * own tap and calls Vybor, which shows the reaction and starts WaitForAnimation to go on from
 * there. The rank due next is a static of ChisloImageController: the tiles raise it, while this
 * class resets it and compares it with the tile count.
 */
#include "games/choice/chisla_game_controller.h"

#include <algorithm>
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "games/choice/chislo_image_controller.h"
#include "games/common/clip_wait.h"

namespace vetrik {

namespace {

constexpr const char* kType = "ChislaGameController";
static_assert(ChislaGameController::kKolvoOshibok > 0,
              "the mistakes counted against it; at zero the game would restart at once");
static_assert(ChislaGameController::kLongestReaction > 0, "a reaction's wait; at zero no reaction is seen");

// Null when the tile has no first child or that child has no Animation, so callers test the
// result.
engine::Animation* nePrav_animation(engine::SceneObject& tile) {
  engine::SceneObject* first = tile.child(0);
  return first ? first->get_component<engine::Animation>() : nullptr;
}

engine::Image* picture_image(engine::SceneObject& tile) {
  engine::SceneObject* second = tile.child(1);
  return second ? second->get_component<engine::Image>() : nullptr;
}

// The tiles SetInterface would find with the panel active: the tagged descendants of the game's
// object whose own flags, up to it, are set.
std::vector<engine::SceneObject*> tiles_of(engine::SceneObject& game) {
  std::vector<engine::SceneObject*> out;
  // The lambda takes itself as a parameter because it has no name to call itself by. A child
  // switched off is left out with everything below it, but the flag of the game's own object is
  // not read, so a panel still put away can be checked.
  auto walk = [&](auto& self, engine::SceneObject& o) -> void {
    for (int k = 0; k < o.child_count(); ++k) {
      engine::SceneObject& c = *o.child(k);
      if (!c.active_self()) continue;
      if (c.compare_tag(ChislaGameController::kTag)) out.push_back(&c);
      self(self, c);
    }
  };
  walk(walk, game);
  return out;
}

}  // namespace

void ChislaGameController::InitForStartGame() {
  CountMistakes(kKolvoOshibok);
  GameController::InitForStartGame();
  SetInterface();
}

void ChislaGameController::SetInterface() {
  ChisloImageController::TargetIndex(0);
  _randomChisla.clear();
  _chislaImage = scene().find_all_with_tag(kTag);
  // Tiles keep their state from one deal to the next: one left marked as found would ignore taps
  // in the new layout, and one left green would look found.
  for (engine::SceneObject* tile : _chislaImage) {
    if (auto* c = tile->get_component<ChisloImageController>()) {
      c->EstVybran(false);
      c->Chislo(nullptr);
      c->Target(nullptr);
    }
    if (auto* image = tile->get_component<engine::Image>()) image->set_color({});
  }
  // A mark left from the last deal would make the loop below skip that number; with every number
  // marked it would never end.
  for (Chislo& chislo : _chisla) chislo.EstVybran(false);

  // Drawing more numbers than the list holds could never end: a tile beyond the list stays empty.
  const int n = static_cast<int>(_chisla.size());
  const int t = std::min(static_cast<int>(_chislaImage.size()), n);
  engine::Random& random = engine().random();
  // A marked number is drawn again, so none is laid twice. With 8 numbers for 8 tiles the last
  // draw has one free number among 8 and takes 8 tries on average. An empty list makes t 0, so
  // nothing is drawn from it.
  while (static_cast<int>(_randomChisla.size()) < t) {
    Chislo& chislo = _chisla[static_cast<std::size_t>(random.range(0, n))];
    if (chislo.EstVybran()) continue;
    chislo.EstVybran(true);
    // Points into _chisla, so that vector must not grow or be reassigned while a deal is in play.
    _randomChisla.push_back(&chislo);
  }
  // Tile k gets the k-th number drawn. With 6 numbers for 8 tiles, tiles 6 and 7 get null: they
  // stay silent and their picture is switched off.
  for (std::size_t k = 0; k < _chislaImage.size(); ++k) {
    engine::SceneObject& tile = *_chislaImage[k];
    Chislo* chislo = k < _randomChisla.size() ? _randomChisla[k] : nullptr;
    if (auto* c = tile.get_component<ChisloImageController>()) c->Chislo(chislo);
    if (engine::Image* image = picture_image(tile)) {
      // An image without a picture would draw a plain plate.
      image->set_enabled(chislo != nullptr);
      if (chislo) image->set_sprite(chislo->Sprite());
    }
  }
  _focus.Set(_chislaImage, _ramkaGO);
}

void ChislaGameController::UpdateGame() {
  if (!FocusFree()) return;
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  // Read runs before InputFree is asked, so the frame still moves during a reaction and only the
  // pick is dropped.
  engine::SceneObject* chosen = _focus.Read(*input).act;
  if (auto* tile = chosen && InputFree() ? chosen->get_component<ChisloImageController>() : nullptr) tile->choose();
}

void ChislaGameController::InitForEndGame() { _focus.Hide(); }

void ChislaGameController::Vybor(bool b, ChisloImageController& c) {
  if (_doNot) return;
  engine::Animation* animation = nePrav_animation(c.object());
  if (!b) {
    if (animation) animation->play_queued(kClipNePrav);
    ReportMistake();
    start_routine(WaitForAnimation(animation, false));
  } else {
    if (auto* image = c.object().get_component<engine::Image>()) image->set_color(_colorPrav);
    // WaitForAnimation raises _doNot as it begins, so the flag is lowered after the start and not
    // before it.
    start_routine(WaitForAnimation(animation, true));
    // A right tap does not hold back the next one.
    _doNot = false;
  }
}

engine::Routine ChislaGameController::WaitForAnimation(engine::Animation* animation, bool estPrav) {
  _doNot = true;
  co_await wait_while_playing(animation, kLongestReaction);
  if (estPrav) {
    // Vybor is called before judge raises the index, so this comparison belongs after the wait.
    // With 8 tiles the tap on rank 7 makes the index 8, and the game is won.
    if (ChisloImageController::TargetIndex() == static_cast<int>(_chislaImage.size())) start_routine(EndGame());
  } else {
    AfterReaction();
  }
}

void ChislaGameController::reflect(engine::TypeBuilder<ChislaGameController>& t) {
  t.base<GameController>();
  t.field("_chisla", &ChislaGameController::_chisla);
  // The same colour as the member's initialiser in the header; change both together.
  t.field("_colorPrav", &ChislaGameController::_colorPrav, engine::Color{0.612f, 0.8f, 0.396f, 1.0f});
  t.field("_ramkaGO", &ChislaGameController::_ramkaGO);
}

void ChislaGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (ChislaGameController* game : scene.components_of<ChislaGameController>(true)) {
    engine::SceneObject& o = game->object();
    // The tiles find their game by this name.
    if (o.name() != ChisloImageController::kGame)
      report.problem(&o, kType, "is named \"" + o.name() + "\"; its tiles look for \"" + ChisloImageController::kGame + "\"");
    const std::vector<engine::SceneObject*> tiles = tiles_of(o);
    for (engine::SceneObject* tile : tiles) {
      report.need_component<ChisloImageController>(*tile, kType, "ChisloImageController");
      report.need_component<engine::BoxCollider>(*tile, kType, "BoxCollider");
      report.need_component<engine::Image>(*tile, kType, "Image");
      if (tile->child_count() < 2) {
        report.problem(tile, kType, "needs two children: the wrong tap's picture and the number's");
        continue;
      }
      engine::SceneObject& first = *tile->child(0);
      report.need_component<engine::Image>(first, kType, "Image");
      if (report.need_component<engine::Animation>(first, kType, "Animation")) {
        // The game waits for the wrong tap's flash before the restart, and for whatever plays there
        // after a right tap.
        report.need_clip_within(first, kType, kClipNePrav, kLongestReaction);
        report.need_comes_to_rest(first, kType, kLongestReaction);
      }
      report.need_component<engine::Image>(*tile->child(1), kType, "Image");
    }
    const engine::SceneObject* board = o.find_child("Board");
    report.need_reachable(tiles, kType, "the number tile", board && board->has_rect() ? board : &o);
    if (!game->_ramkaGO) report.problem(&o, kType, "_ramkaGO is not set: the key frame cannot be shown");
    const std::size_t t = tiles.size();
    const std::size_t n = game->_chisla.size();
    if (t == 0) report.problem(&o, kType, std::string("has no tile tagged \"") + kTag + "\": it can never be won");
    if (n < t)
      report.problem(&o, kType, "has " + std::to_string(n) + " numbers for " + std::to_string(t) +
                                    " tiles: a tile would stay empty and the game could never be won");
    else if (n > t)
      report.problem(&o, kType, "has " + std::to_string(n) + " numbers for " + std::to_string(t) +
                                    " tiles: the draw would leave some out");
    // Counts the numbers on each rank from 0 to n - 1. Ranks 0, 2, 2 give the counts 1, 0, 2: rank
    // 2 is reported as shared and rank 1 as absent. Testing for exactly 2 reports a shared rank
    // once, however many numbers hold it.
    std::vector<int> seen(n, 0);
    for (std::size_t k = 0; k < n; ++k) {
      const Chislo& chislo = game->_chisla[k];
      const int rank = chislo.Index();
      if (rank < 0 || rank >= static_cast<int>(n))
        report.problem(&o, kType, "number " + std::to_string(k) + " has the rank " + std::to_string(rank) +
                                      ", outside 0 to " + std::to_string(static_cast<int>(n) - 1));
      else if (++seen[static_cast<std::size_t>(rank)] == 2)
        report.problem(&o, kType, "the rank " + std::to_string(rank) + " is given to more than one number");
      if (!chislo.Sprite()) report.problem(&o, kType, "number " + std::to_string(k) + " has no picture");
    }
    std::vector<ContractReport::Entry> pictures;
    for (std::size_t k = 0; k < n; ++k)
      if (const auto& sprite = game->_chisla[k].Sprite())
        pictures.push_back({"number " + std::to_string(k), sprite->path()});
    report.need_distinct_entries(&o, kType, pictures, "picture");
    for (std::size_t rank = 0; rank < n; ++rank)
      if (seen[rank] == 0)
        report.problem(&o, kType, "no number has the rank " + std::to_string(rank) + ": the game could never be won");
  }
}

}  // namespace vetrik
