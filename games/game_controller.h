#pragma once
// The abstract mini-game. A mini-game is a panel of a level scene whose controller derives from
// this class. The base registers the game with the level canvas, runs the start sequence (counter or
// clock panel, the panel's opening, the rules panel, then playable once the player closes it) and
// the end sequence (closing animations, then the next panel or the restart panel), and keeps the
// accounting mode: mistakes or taps against a limit, or a clock against a time limit.
//
// A subclass chooses its mode in its InitForStartGame override (set the fields, call the base, then
// deal its content), runs the base update first in its own, reports mistakes and taps to the level
// canvas and starts EndGame when won or when the canvas says the limit is reached. Overriding one
// WaitForAnimation overload hides the others: add `using GameController::WaitForAnimation;`. An
// override of on_disable calls the base's, which lets a restarted game start again.
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "level/restart_reason.h"

namespace engine {
class Animation;
class Animator;
class SceneObject;
}  // namespace engine

namespace vetrik {

class AudioController;
class ContractReport;
class LevelCanvasController;
class PravilaGameController;

class GameController : public engine::Component {
 public:
  // The counter panel's captions: mistakes mode, and taps mode.
  static constexpr const char* kTextOshibki = "Ошибки:";
  static constexpr const char* kTextNagatiia = "Нажатия:";

  ~GameController() override = 0;

  bool DoNot() const { return _doNot; }
  void DoNot(bool value) { _doNot = value; }
  LevelCanvasController* LevelCanvasCtrl() const { return _levelCanvasCtrl; }
  AudioController* AudioCtrl() const { return _audioCtrl; }

  // The start step: finds the shell and this object's parts and registers as the current game.
  void start() override;
  // Launches the start sequence on the first frame in which the level is ready for it, once: a
  // pause during the opening lifts the input block, but the sequence already running goes on.
  void update() override;
  // A panel put away (its routines die with it) may start afresh when it comes back.
  void on_disable() override;

  // Sets up the counter or the clock panel for the chosen mode.
  virtual void InitForStartGame();
  // The reaction to a choice: the base waits one second of game time.
  virtual engine::Routine WaitForAnimation(engine::Animation* animation, bool estPrav);
  virtual engine::Routine WaitForAnimation(bool estPrav);
  virtual engine::Routine WaitForAnimation();
  virtual void InitForEndGame() {}
  virtual void InitForAfterEndGame() {}

  // How many effects of its AudioController the game plays (1: the press; 2: also the release).
  virtual int sounds_used() const { return 1; }
  // What this game counts against its limit, by its mode.
  RestartReason restart_reason() const;
  // A game typed on the keyboard (the rebus) reads the letter keys itself; while it is the current
  // game the level's letter shortcuts (M, I) are off.
  virtual bool takes_letter_keys() const { return false; }

  static void reflect(engine::TypeBuilder<GameController>& t);
  // Every game's object carries an Animator, an AudioController with its effects and a
  // PravilaGameController, and the scene has the level canvas.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // Won or lost: the closing animations, then the next panel, or the restart panel when the
  // canvas has marked a restart.
  engine::Routine EndGame();

  engine::SceneObject* _nextPanelGO = nullptr;
  LevelCanvasController* _levelCanvasCtrl = nullptr;
  bool _doNot = true;
  bool _isInitGame = false;
  int _kolvoOshibokVsego = 1;
  std::string _textOshibkiPanel = kTextOshibki;
  bool _estVremiaPanel = false;
  float _secVsego = 30.0f;
  engine::SceneObject* _targetGameElement = nullptr;
  AudioController* _audioCtrl = nullptr;
  PravilaGameController* _pravilaGameCtrl = nullptr;
  engine::Animator* _anim = nullptr;

 private:
  engine::Routine StartGame();

  // The start sequence has been launched and the game has not ended since.
  bool _startLaunched = false;
};

}  // namespace vetrik
