/*
 * Runs the reaction to a finished link as a coroutine that holds _doNot while it works and starts
 * EndGame when the link decides the game.
 */
#include "games/lines/link_game_controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/routine.h"
#include "engine/render/line_renderer.h"
#include "games/lines/line.h"
#include "level/level_canvas_controller.h"

namespace vetrik {

engine::Routine LinkGameController::WaitForAnimation(bool estPrav) {
  _doNot = true;
  // Looked up before _currLines grows, because the count is part of the line's name.
  engine::SceneObject* line = object().find_child(CurrentLineName());
  auto* renderer = line ? line->get_component<engine::LineRenderer>() : nullptr;
  if (estPrav) {
    if (renderer) Line::Paint(*renderer, Line::kPravColor);
    ++_currLines;
    // On the winning link _doNot stays set, so no further link can begin.
    if (_currLines == LinksToWin())
      start_routine(EndGame());
    else
      _doNot = false;
    _estPrav = false;
    co_return;
  }
  if (renderer) Line::Paint(*renderer, Line::kNePravColor);
  co_await engine::wait_seconds(WrongLinkTime());
  if (line && !line->destroyed()) line->destroy();
  if (_levelCanvasCtrl && _levelCanvasCtrl->IsRestartKolvoOshibok())
    start_routine(EndGame());
  else
    _doNot = false;
  _estPrav = false;
}

}  // namespace vetrik
