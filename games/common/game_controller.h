#pragma once
// The abstract mini-game, and all a game needs to know of its shell. A mini-game is a panel of a
// level scene whose controller derives from this class. The base registers the game with the level
// canvas, runs the start sequence (counter or clock panel, the panel's opening, the rules panel,
// then playable once the player closes it) and the end sequence (closing animations, then the next
// panel or the restart panel), and keeps the counting mode: mistakes or taps against a limit, or a
// clock against a time limit.
//
// A subclass chooses its mode in its InitForStartGame override (CountMistakes, CountTaps or
// CountTime, then the base, then it deals its content), plays in UpdateGame, which the base calls
// every frame once the rules have been closed and until the game has ended, asks InputFree before it
// reacts to the player, reports what it counts (ReportMistake, ReportTap) and starts EndGame when
// won, or AfterReaction when a reaction is over. Overriding one WaitForAnimation overload hides the
// others: add `using GameController::WaitForAnimation;`.
#include <string>

#include "app/scene_contract.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/data/type_registry.h"
#include "level/count_mode.h"
#include "level/level_game.h"

namespace engine {
class Animation;
class Animator;
class Scene;
}  // namespace engine

namespace vetrik {

class AudioController;
class LevelCanvasController;
class PravilaGameController;

class GameController : public engine::Component, public LevelGame {
 public:
  // The counter panel's captions: mistakes mode, and taps mode.
  static constexpr const char* kTextOshibki = "Ошибки:";
  static constexpr const char* kTextNagatiia = "Нажатия:";

  ~GameController() override = 0;

  bool DoNot() const { return _doNot; }
  void DoNot(bool value) override { _doNot = value; }
  LevelCanvasController* LevelCanvasCtrl() const { return _levelCanvasCtrl; }
  AudioController* AudioCtrl() const { return _audioCtrl; }

  // The one question before reacting to the player: no transition, overlay or start or end
  // sequence holds the input, the rules have been closed and no reaction of this game plays.
  bool InputFree() const;
  // The same but for the game's own reaction: the keyboard focus may move while a reaction plays.
  bool FocusFree() const;
  // One of this game's effects (0: the press or choice; 1: the release or delete).
  void PlaySound(int index) const;
  // A mistake, or a tap in taps mode: the counter panel's clip counts it.
  void ReportMistake() const;
  void ReportTap() const;
  // The count has reached the limit, or the time is up (by the mode); the canvas then marks the
  // restart, so that EndGame opens the restart panel.
  bool LimitReached() const;
  // After a mistake's reaction: the game ends for the restart once the limit is reached, and takes
  // input again otherwise.
  void AfterReaction();
  CountMode Mode() const { return _countMode; }

  // The start step: finds the shell and this object's parts and registers as the current game.
  void start() final;
  // Launches the start sequence on the first frame in which the level is ready for it, once (a
  // pause during the opening lifts the input block, but the sequence already running goes on);
  // then the game's own step, while the game is started.
  void update() final;
  // A panel put away (its routines die with it) may start afresh when it comes back.
  void on_disable() final;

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
  // A game typed on the keyboard (the rebus) reads the letter keys itself; while it is the current
  // game the level's letter shortcuts (M, I) are off.
  bool takes_letter_keys() const override { return false; }

  // The scene object of that name in the scene, active or not: how a game finds its parts and its
  // items find their game.
  static engine::SceneObject* GameObject(engine::Scene& scene, const std::string& name);
  template <class G>
  static G* InScene(engine::Scene& scene, const std::string& name) {
    engine::SceneObject* o = GameObject(scene, name);
    return o ? o->get_component<G>() : nullptr;
  }

  static void reflect(engine::TypeBuilder<GameController>& t);
  // Every game's object carries an Animator, an AudioController with its effects and a
  // PravilaGameController, and the scene has the level canvas.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // The modes, chosen in InitForStartGame before the base's part.
  void CountMistakes(int limit);
  void CountTaps(int limit);
  void CountTime(float seconds);

  // Once, when the panel is first shown, after the base has found its parts.
  virtual void Prepare() {}
  // Every frame from the closing of the rules panel to the end of the game.
  virtual void UpdateGame() {}

  // Won or lost: the input is held; a win has its moment (Vetrik cheering over the finished board,
  // the fanfare, a second); the closing animations play, then the next panel comes, or the restart
  // panel when the canvas has marked a restart.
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

  CountMode _countMode = CountMode::Oshibki;
  // The start sequence has been launched and the game has not ended since.
  bool _startLaunched = false;
};

}  // namespace vetrik
