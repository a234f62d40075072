#pragma once
// Two smallest mini-games on the base, for the base's tests: a counting game (mistakes, or taps)
// whose mistakes and win the test asks for, and a timer game that restarts when its time is up.
// They count their hooks so the tests can see the base call them.
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/common/game_controller.h"

namespace shell_test {

class CountProbe : public vetrik::GameController {
 public:
  using GameController::WaitForAnimation;

  int deals = 0;
  int end_hooks = 0;
  int after_end_hooks = 0;
  int steps = 0;

  void InitForStartGame() override {
    if (_taps)
      CountTaps(_limit);
    else
      CountMistakes(_limit);
    GameController::InitForStartGame();
    ++deals;
  }
  void InitForEndGame() override { ++end_hooks; }
  void InitForAfterEndGame() override { ++after_end_hooks; }

  // A mistake (a tap in taps mode), the base's reaction time, then the restart test.
  void Mistake() {
    if (!InputFree()) return;
    _doNot = true;
    if (_taps)
      ReportTap();
    else
      ReportMistake();
    start_routine(WaitForAnimation());
  }
  void Win() {
    if (!InputFree()) return;
    start_routine(EndGame());
  }
  engine::Routine WaitForAnimation() override {
    co_await GameController::WaitForAnimation();
    AfterReaction();
  }

 protected:
  void UpdateGame() override { ++steps; }

 public:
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
    CountTime(_limitSec);
    GameController::InitForStartGame();
    ++deals;
  }

 protected:
  void UpdateGame() override {
    if (InputFree() && LimitReached()) start_routine(EndGame());
  }

 public:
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
