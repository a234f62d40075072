#include "games/common/game_controller.h"

#include <string>
#include <vector>

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/scene_contract.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "level/level_canvas_controller.h"
#include "level/pravila_game_controller.h"

namespace vetrik {

namespace {

constexpr const char* kType = "GameController";
// Sized to the panels' opening and closing animations.
constexpr float kOpeningTime = 0.9f;
constexpr float kBeforeClosing = 0.5f;
constexpr float kClosingTime = 1.0f;
constexpr float kReactionTime = 1.0f;
// A win's moment: the finished board, Vetrik cheering and the fanfare, before the closing starts.
constexpr float kWinMoment = 1.0f;

// The panel as the child sees it from its opening on, until "End": the pose of the animator's
// resting state before "Start" (what its opening does not drive keeps it), then of the opening and
// the states it goes on to by itself.
void check_shown_while_played(engine::SceneObject& o, const engine::AnimatorState& opening, ContractReport& report) {
  const engine::AnimatorController& controller = *o.get_component<engine::Animator>()->controller();
  std::vector<const engine::AnimatorState*> states;
  if (const engine::AnimatorState* before = controller.state(controller.default_state))
    states = ContractReport::states_from(controller, *before);
  for (const engine::AnimatorState* s : ContractReport::states_from(controller, opening)) states.push_back(s);
  std::vector<ContractReport::Played> played;
  for (const engine::AnimatorState* s : states)
    if (s->clip)
      played.push_back(
          {s->clip.get(), "the state \"" + s->name + "\" of " + controller.path() + " (" + s->clip->path() + ")"});
  report.need_seen_after(o, kType, played, "the panel", " while the game is played");
}

}  // namespace

GameController::~GameController() = default;

void GameController::start() {
  if (engine::SceneObject* canvas = ApplicationController::GetGameObjectInScene(scene(), "LevelMainCanvas"))
    _levelCanvasCtrl = canvas->get_component<LevelCanvasController>();
  _audioCtrl = object().get_component<AudioController>();
  _pravilaGameCtrl = object().get_component<PravilaGameController>();
  _anim = object().get_component<engine::Animator>();
  _doNot = true;
  _isInitGame = false;
  if (_levelCanvasCtrl) {
    _levelCanvasCtrl->GameIsStart(false);
    _levelCanvasCtrl->CurrGame(&object());
  }
  Prepare();
}

// The three conditions together: no transition or dialogue holds the input, and this game has not
// begun yet (or has ended and been activated again). Setting the block in the same frame keeps the
// start sequence from launching twice in a frame; the launched flag keeps it from launching again
// when something else (the pause panel's Resume) lifts the block during the opening.
void GameController::update() {
  if (!_levelCanvasCtrl) return;
  if (!_startLaunched && !ApplicationController::DoNot() && !_levelCanvasCtrl->GameIsStart() && _doNot) {
    ApplicationController::DoNot(true);
    _startLaunched = true;
    start_routine(StartGame());
  }
  if (_levelCanvasCtrl->GameIsStart()) UpdateGame();
}

void GameController::on_disable() { _startLaunched = false; }

// The pause, rules and restart panels set the global block along with GameIsPaused, so the two are
// one question; the game's own block is set from its start until the first rules panel closes, and
// again from its end.
bool GameController::InputFree() const { return FocusFree() && !_doNot; }

bool GameController::FocusFree() const {
  return !ApplicationController::DoNot() && _levelCanvasCtrl && _levelCanvasCtrl->GameIsStart();
}

void GameController::PlaySound(int index) const {
  if (_audioCtrl) _audioCtrl->PlaySound(index);
}

void GameController::ReportMistake() const {
  if (_levelCanvasCtrl) _levelCanvasCtrl->StartAnimOshibka();
}

void GameController::ReportTap() const {
  if (_levelCanvasCtrl) _levelCanvasCtrl->StartAnimNagatie();
}

bool GameController::LimitReached() const {
  if (!_levelCanvasCtrl) return false;
  return _countMode == CountMode::Vremia ? _levelCanvasCtrl->IsRestartEndVremia() : _levelCanvasCtrl->IsRestartKolvoOshibok();
}

void GameController::AfterReaction() {
  if (LimitReached())
    start_routine(EndGame());
  else
    _doNot = false;
}

void GameController::CountMistakes(int limit) {
  _countMode = CountMode::Oshibki;
  _kolvoOshibokVsego = limit;
  _textOshibkiPanel = kTextOshibki;
  _estVremiaPanel = false;
}

void GameController::CountTaps(int limit) {
  _countMode = CountMode::Nagatiia;
  _kolvoOshibokVsego = limit;
  _textOshibkiPanel = kTextNagatiia;
  _estVremiaPanel = false;
}

void GameController::CountTime(float seconds) {
  _countMode = CountMode::Vremia;
  _secVsego = seconds;
  _estVremiaPanel = true;
}

engine::SceneObject* GameController::GameObject(engine::Scene& scene, const std::string& name) {
  return ApplicationController::GetGameObjectInScene(scene, name);
}

engine::Routine GameController::StartGame() {
  InitForStartGame();
  if (_anim) _anim->set_trigger("Start");
  co_await engine::wait_seconds(kOpeningTime);
  if (_levelCanvasCtrl->GameIsRestart()) {
    if (_pravilaGameCtrl) _pravilaGameCtrl->ResetPravilaGame();
    _levelCanvasCtrl->GameIsRestart(false);
  }
  // From here the game waits for the player to close the rules panel.
  _levelCanvasCtrl->ToPravilaGame();
}

void GameController::InitForStartGame() {
  // A scene may ask for the clock by its flag alone.
  if (_estVremiaPanel) _countMode = CountMode::Vremia;
  if (!_levelCanvasCtrl) return;
  if (_estVremiaPanel) {
    _levelCanvasCtrl->SetSecVsegoVremiaPanel(_secVsego);
    _levelCanvasCtrl->InitVremiaPanel();
  } else {
    _levelCanvasCtrl->SetKolvoOshibokVsego(_kolvoOshibokVsego);
    _levelCanvasCtrl->InitOshibkiPanel(_textOshibkiPanel);
  }
}

engine::Routine GameController::WaitForAnimation(engine::Animation*, bool) {
  co_await engine::wait_seconds(kReactionTime);
}

engine::Routine GameController::WaitForAnimation(bool) { co_await engine::wait_seconds(kReactionTime); }

engine::Routine GameController::WaitForAnimation() { co_await engine::wait_seconds(kReactionTime); }

engine::Routine GameController::EndGame() {
  // Nothing the player does reaches the game, the pause and the rules included, while it closes.
  ApplicationController::DoNot(true);
  _doNot = true;
  if (!_levelCanvasCtrl->GameIsRestart()) {
    _levelCanvasCtrl->StartAnimPobeda();
    co_await engine::wait_seconds(kWinMoment);
  }
  InitForEndGame();
  co_await engine::wait_seconds(kBeforeClosing);
  if (_anim) _anim->set_trigger("End");
  if (_estVremiaPanel) {
    _levelCanvasCtrl->EndAnimVremiaPanel();
    _levelCanvasCtrl->EndAnimPravilaButton();
    _estVremiaPanel = false;
  } else {
    _levelCanvasCtrl->EndAnimOshibkaPanel();
    _levelCanvasCtrl->EndAnimPravilaButton();
  }
  co_await engine::wait_seconds(kClosingTime);
  // Deactivating the panel kills this game's other routines; this one runs on to its end in this
  // frame, since it waits no more.
  _levelCanvasCtrl->SetActivePravilaButton();
  object().set_active(false);
  _levelCanvasCtrl->GameIsStart(false);
  _doNot = true;
  _isInitGame = false;
  const bool restart = _levelCanvasCtrl->GameIsRestart();
  if (restart) {
    _levelCanvasCtrl->show_restart_reason(_countMode, _kolvoOshibokVsego);
    _levelCanvasCtrl->toRestartGame();
  } else if (_nextPanelGO) {
    _nextPanelGO->set_active(true);
  }
  _levelCanvasCtrl->ResetOshibkiCtrl();
  _levelCanvasCtrl->ResetVremiaCtrl();
  _levelCanvasCtrl->PravilaIsReady(false);
  InitForAfterEndGame();
  // The restart panel keeps the input blocked, as every overlay does, until the player confirms it
  // (ResumeFromRestartGame lifts it): nothing else, the pause panel included, opens over it.
  if (!restart) ApplicationController::DoNot(false);
}

void GameController::reflect(engine::TypeBuilder<GameController>& t) {
  t.field("_nextPanelGO", &GameController::_nextPanelGO);
  t.field("_kolvoOshibokVsego", &GameController::_kolvoOshibokVsego, 1);
  t.field("_textOshibkiPanel", &GameController::_textOshibkiPanel, std::string(kTextOshibki));
  t.field("_estVremiaPanel", &GameController::_estVremiaPanel, false);
  t.field("_secVsego", &GameController::_secVsego, 30.0f);
  t.field("_targetGameElement", &GameController::_targetGameElement);
}

void GameController::check_contract(engine::Scene& scene, ContractReport& report) {
  const auto games = scene.components_of<GameController>(true);
  if (!games.empty())
    if (auto* canvas = report.need_object(scene, &games.front()->object(), kType, "LevelMainCanvas")) {
      report.need_component<LevelCanvasController>(*canvas, kType, "LevelCanvasController");
      // The end sequence closes the counter or clock panel and the rules button in its closing wait.
      if (auto* counter = canvas->find_child("OshibkiPanel"))
        report.need_clip_within(*counter, kType, "OshibkaEndAnim", kClosingTime);
      if (auto* clock = canvas->find_child("VremiaPanel"))
        report.need_clip_within(*clock, kType, "VremiaEndAnim", kClosingTime);
      if (auto* button = canvas->find_child("PravilaButton"))
        report.need_clip_within(*button, kType, "EndPravilaButton", kClosingTime);
    }
  for (GameController* game : games) {
    engine::SceneObject& o = game->object();
    if (report.need_component<engine::Animator>(o, kType, "Animator")) {
      // The rules open, and the next panel comes, when these waits are over, whatever still plays.
      if (const auto* opening = report.need_trigger(o, kType, "Start")) {
        report.need_state_within(o, kType, *opening, kOpeningTime, "the game's start");
        check_shown_while_played(o, *opening, report);
      }
      if (const auto* closing = report.need_trigger(o, kType, "End"))
        report.need_state_within(o, kType, *closing, kClosingTime, "the game's end");
    }
    report.need_component<PravilaGameController>(o, kType, "PravilaGameController");
    if (auto* audio = report.need_component<AudioController>(o, kType, "AudioController")) {
      const int clips = static_cast<int>(audio->AudioClips().size());
      if (clips < game->sounds_used())
        report.problem(&o, kType,
                       "the AudioController has " + std::to_string(clips) + " clips; the game plays " +
                           std::to_string(game->sounds_used()));
    }
  }
}

}  // namespace vetrik
