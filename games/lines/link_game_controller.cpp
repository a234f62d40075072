/*
 * Carries a link from the pointer's press to its reaction. UpdateGame turns the steps of a drag
 * into Press, Follow and Release, and WaitForAnimation then colours the drawn line and either
 * counts it or destroys it. The line is found by a name made from _currLines, so that count must
 * not change between drawing and look-up.
 */
#include "games/lines/link_game_controller.h"

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/render/line_renderer.h"
#include "games/common/line.h"

namespace vetrik {

void LinkGameController::createLine() {
  _line = &Line::Create(object(), CurrentLineName(), kTagLine, _colorLine, kLineSortingOrder);
}

void LinkGameController::UpdateGame() {
  if (!InputFree()) {
    // A pause or the rules opened over a line being drawn take it away.
    if (_line) {
      _drag.Cancel();
      _startPoint = false;
      CancelLine();
    }
    return;
  }
  const auto* input = engine().find_service<engine::Input>();
  if (!input || Keys(*input)) return;
  const LineDrag::Step step = _drag.Read(*this, *input);
  if (step.pressed) {
    _mousePos = step.world;
    Press(_mousePos);
  } else if (step.held) {
    _mousePos = step.world;
    _drag.Follow(_mousePos);
  }
  // Release is called only while a line exists, so a game may use _line there.
  if (step.released && _line) Release(step.world);
}

engine::Routine LinkGameController::WaitForAnimation(bool estPrav) {
  _doNot = true;
  engine::SceneObject* line = object().find_child(CurrentLineName());
  auto* renderer = line ? line->get_component<engine::LineRenderer>() : nullptr;
  if (estPrav) {
    if (renderer) Line::Paint(*renderer, _colorPrav);
    ++_currLines;
    _estPrav = false;
    if (_currLines == LinksToWin())
      start_routine(EndGame());
    else
      _doNot = false;
    co_return;
  }
  if (renderer) Line::Paint(*renderer, _colorNePrav);
  co_await engine::wait_seconds(WrongLinkTime());
  // Other code may have destroyed the line during the wait.
  if (line && !line->destroyed()) line->destroy();
  _estPrav = false;
  AfterReaction();
}

void LinkGameController::InitForEndGame() { Line::ShrinkAll(engine().time().delta_time()); }

void LinkGameController::InitForAfterEndGame() { Line::RemoveAll(object(), kTagLine); }

}  // namespace vetrik
