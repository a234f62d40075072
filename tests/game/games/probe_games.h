#pragma once
// Two smallest mini-games on the base, for the base's tests: a counting game (mistakes, or taps)
// whose mistakes and win the test asks for, and a timer game that restarts when its time is up.
// They count their hooks so the tests can see the base call them.
#include "app/application_controller.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/game_controller.h"
#include "level/level_canvas_controller.h"

namespace shell_test {

class CountProbe : public vetrik::GameController {
 public:
  using GameController::WaitForAnimation;

  int deals = 0;
  int end_hooks = 0;
  int after_end_hooks = 0;

  void InitForStartGame() override {
    _kolvoOshibokVsego = _limit;
    if (_taps) _textOshibkiPanel = kTextNagatiia;
    GameController::InitForStartGame();
    ++deals;
  }
  void InitForEndGame() override { ++end_hooks; }
  void InitForAfterEndGame() override { ++after_end_hooks; }

  // A mistake (a tap in taps mode), the base's reaction time, then the restart test.
  void Mistake() {
    if (vetrik::ApplicationController::DoNot() || _doNot) return;
    _doNot = true;
    if (_taps)
      _levelCanvasCtrl->StartAnimNagatie();
    else
      _levelCanvasCtrl->StartAnimOshibka();
    start_routine(WaitForAnimation());
  }
  void Win() {
    if (vetrik::ApplicationController::DoNot() || _doNot) return;
    _doNot = true;
    start_routine(EndGame());
  }
  engine::Routine WaitForAnimation() override {
    co_await GameController::WaitForAnimation();
    if (_levelCanvasCtrl->IsRestartKolvoOshibok())
      start_routine(EndGame());
    else
      _doNot = false;
  }

  static void reflect(engine::TypeBuilder<CountProbe>& t) {
    t.base<GameController>();
    t.field("_limit", &CountProbe::_limit, 1);
    t.field("_taps", &CountProbe::_taps, false);
    t.op("Mistake", &CountProbe::Mistake);
    t.op("Win", &CountProbe::Win);
  }

 private:
  int _limit = 1;
  bool _taps = false;
};

class TimerProbe : public vetrik::GameController {
 public:
  int deals = 0;

  bool timer_mode() const { return _estVremiaPanel; }

  void InitForStartGame() override {
    _estVremiaPanel = true;
    _secVsego = _limitSec;
    GameController::InitForStartGame();
    ++deals;
  }
  void update() override {
    GameController::update();
    if (vetrik::ApplicationController::DoNot() || _doNot) return;
    if (_levelCanvasCtrl->IsRestartEndVremia()) {
      _doNot = true;
      start_routine(EndGame());
    }
  }

  static void reflect(engine::TypeBuilder<TimerProbe>& t) {
    t.base<GameController>();
    t.field("_limitSec", &TimerProbe::_limitSec, 1.0f);
  }

 private:
  float _limitSec = 1;
};

inline void register_probe_games() {
  engine::TypeRegistry::global().add<CountProbe>("CountProbe");
  engine::TypeRegistry::global().add<TimerProbe>("TimerProbe");
}

}  // namespace shell_test
