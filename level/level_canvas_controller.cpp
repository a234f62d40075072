#include "level/level_canvas_controller.h"

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/audio_music_controller.h"
#include "app/level_changer_controller.h"
#include "app/mute_controller.h"
#include "app/scene_contract.h"
#include "app/scene_numbers.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/audio_source.h"
#include "engine/io/display.h"
#include "engine/io/input.h"
#include "engine/ui/selection.h"
#include "level/dialogue_player.h"
#include "level/level_game.h"
#include "level/oshibki_controller.h"
#include "level/text_justified.h"
#include "level/vremia_controller.h"

namespace vetrik {

namespace {

// Seconds for which the rules panel is up with game time still running, before its first freeze;
// see PausePravilaPanel.
constexpr float kPravilaDelay = 0.2f;

// Null counts as inactive, so callers need no test of their own. A panel that is itself switched
// on but sits under a switched-off parent is inactive too.
bool is_active(const engine::SceneObject* o) { return o && o->active_in_hierarchy(); }

}  // namespace

// --- lifecycle ---

void LevelCanvasController::start() {
  _anim = object().get_component<engine::Animator>();
  _levelChangerCtrl = LevelChangerController::of_scene(scene());
  if (engine::SceneObject* player = scene().find("DialogueController"))
    _dialogueCtrl = player->get_component<DialoguePlayer>();

  auto child = [this](const char* name) { return object().find_child(name); };
  if (auto* o = child("OshibkiPanel")) _oshibkiCtrl = o->get_component<OshibkiController>();
  if (auto* o = child("VremiaPanel")) _vremiaCtrl = o->get_component<VremiaController>();
  if (auto* o = child("MuteButton")) _muteCtrl = o->get_component<MuteController>();
  _pausePanel = child("PausePanel");
  _pravilaPanel = child("PravilaGamePanel");
  _restartPanel = child("RestartGamePanel");
  _endGamePanel = child("EndGamePanel");
  _pravilaButton = child("PravilaButton");
  _frameRatePanel = child("FrameRatePanel");
  if (_frameRatePanel) _frameRateText = _frameRatePanel->get_component_in_children<TextJustified>(true);

  _wasRestart = false;
  _kolOshibok = 0;
  _gameIsPaused = false;
  _gameIsRestart = false;
  _gameIsStart = false;
  _pravilaIsReady = false;

  ApplicationController::InitLevel(engine(), _levelChangerCtrl, object().get_component<AudioController>(),
                                   object().get_component<AudioMusicController>());
  if (AudioMusicController* music = ApplicationController::AudioMusicCtrl()) {
    const int tracks = static_cast<int>(music->AudioMusic().size());
    music->PlaySound(engine().random().range(0, tracks));
  }
}

void LevelCanvasController::update() {
  // The text is rebuilt only while the panel is visible. The number is the inverse of the last
  // frame's length: 0.25 s gives 4.
  if (is_active(_frameRatePanel) && _frameRateText)
    _frameRateText->set_text(engine::format_default(1.0f / engine().time().delta_time()) + " fps");
  handle_keys();
}

// Only the first key pressed in this order is handled in a frame. Escape, M and Return end the
// check whenever pressed; I only for a started game that leaves the letter keys to the level (all
// but the rebus); Space only while the input is free. Space and Return, while the input is free,
// both complete or advance the dialogue.
void LevelCanvasController::handle_keys() {
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  const bool doNot = ApplicationController::DoNot();
  const LevelGame* game = _currGame ? _currGame->get_component<LevelGame>() : nullptr;
  const bool letters_taken = game && game->takes_letter_keys();

  if (input->key_pressed(engine::Key::Escape)) {
    if (doNot && is_active(_pausePanel))
      Resume();
    else if (!doNot && _pausePanel && !is_active(_pausePanel))
      Pause();
    return;
  }
  if (input->key_pressed(engine::Key::M)) {
    if (!letters_taken && _muteCtrl) _muteCtrl->MuteButton();
    return;
  }
  if (input->key_pressed(engine::Key::I) && _gameIsStart && !letters_taken) {
    if (!doNot && _pravilaPanel && !is_active(_pravilaPanel))
      ToPravilaGame();
    else if (doNot && is_active(_pravilaPanel))
      ResumeFromPravila();
    return;
  }
  if (input->key_pressed(engine::Key::Space) && !doNot) {
    // Taken here while the input is free, so that Return and H never see it.
    AdvanceDialogueTrigger();
    return;
  }
  if (input->key_pressed(engine::Key::Return)) {
    if (doNot && is_active(_pravilaPanel))
      ResumeFromPravila();
    else if (!doNot)
      AdvanceDialogueTrigger();
    return;
  }
  // H is where Р sits: a game that reads letters types it, and a screenshot on each would be a
  // stutter and a file the child never asked for.
  if (input->key_pressed(engine::Key::H) && !letters_taken) {
    if (auto* display = engine().find_service<engine::Display>()) display->screenshot("Screenshot.png");
  }
}

// --- dialogue relays ---

void LevelCanvasController::InitDialogue(DialoguePanelController* dialoguePanelCtrl) {
  // A panel active from the scene's start may start before this canvas does.
  if (!_dialogueCtrl)
    if (engine::SceneObject* player = scene().find("DialogueController"))
      _dialogueCtrl = player->get_component<DialoguePlayer>();
  if (!_dialogueCtrl) return;
  _dialogueCtrl->CurrDialoguePanelCtrl(dialoguePanelCtrl);
  start_routine(InitDialogueEnumerator());
}

engine::Routine LevelCanvasController::InitDialogueEnumerator() {
  // When a dialogue panel starts before this canvas, _anim is still null at the time of the call.
  // It is read after this wait, by which time start has normally filled it.
  co_await engine::wait_seconds(0.5f);
  if (_dialogueCtrl) _dialogueCtrl->InitDialogue(_anim);
}

void LevelCanvasController::StartDialogueTrigger() {
  if (_dialogueCtrl) _dialogueCtrl->StartDialogue();
}

void LevelCanvasController::NextSentenceDialogueTrigger() {
  if (_dialogueCtrl) _dialogueCtrl->DisplayNextSentence();
}

void LevelCanvasController::EndTextDialogueTrigger() {
  if (_dialogueCtrl) _dialogueCtrl->endTextDialogue();
}

void LevelCanvasController::AdvanceDialogueTrigger() {
  if (_dialogueCtrl) _dialogueCtrl->SpaceButtonTrigger();
}

// --- helpers ---

void LevelCanvasController::play_click() {
  // Index 0 is the click shared by the panel buttons, which is why the contract check wants at
  // least one effect clip.
  if (AudioController* audio = ApplicationController::AudioCtrl()) audio->PlaySound(0);
}

void LevelCanvasController::fade_out_music() {
  if (AudioMusicController* music = ApplicationController::AudioMusicCtrl()) music->EstStop(true);
}

// Without a scene changer there is no fade to wait for, so the guards built on this let everything
// through.
bool LevelCanvasController::fading() const { return _levelChangerCtrl && _levelChangerCtrl->Fading(); }

void LevelCanvasController::set_time_scale(float scale) {
  // Whatever asks for a stop (a pause, the rules panel's delayed one), game time runs while the scene
  // changer fades: stopped, the fade would keep its dark picture over everything, catching every tap.
  if (scale == 0 && fading()) return;
  // Only a stop is refused above. A scale of 1 passes even during a fade, so the ways out of the
  // level can set time running without asking first.
  engine().time().set_time_scale(scale);
}

// Does nothing for a null object or one without an Animation, so callers can pass their panel
// fields unchecked.
void LevelCanvasController::play_clip(engine::SceneObject* on, const char* clip) {
  if (!on) return;
  if (auto* anim = on->get_component<engine::Animation>()) anim->play(clip);
}

// --- panels and navigation ---

void LevelCanvasController::Pause() {
  // The restart and end panels wait for the player's answer with game time frozen; a pause over
  // them would hide them, and its Resume would run game time under them.
  if (is_active(_restartPanel) || is_active(_endGamePanel)) return;
  // No pause under a fade: the panel would sit under the dark picture (see set_time_scale).
  if (fading()) return;
  play_click();
  if (_pausePanel) _pausePanel->set_active(true);
  set_time_scale(0);
  _gameIsPaused = true;
  // Escape chooses between Pause and Resume by this flag together with the panel's state. With the
  // panel up and the flag still false, neither branch of handle_keys would fit and the key could
  // not close the panel.
  ApplicationController::DoNot(true);
}

void LevelCanvasController::Resume() {
  // A scene on its way out keeps its input blocked.
  if (fading()) return;
  play_click();
  if (_pausePanel) _pausePanel->set_active(false);
  set_time_scale(1);
  _gameIsPaused = false;
  // The counterpart of the block in Pause. Until it is cleared, Space and Return do not reach the
  // dialogue and the rules cannot be opened by key.
  ApplicationController::DoNot(false);
}

void LevelCanvasController::ToMenu() {
  play_click();
  fade_out_music();
  if (_pausePanel) _pausePanel->set_active(false);
  // Needed before the fade is requested: coming from the pause panel the scale is 0, and the fade
  // needs running game time to finish.
  set_time_scale(1);
  if (_levelChangerCtrl) _levelChangerCtrl->FadeToLevel(scenes::kMenu);
}

void LevelCanvasController::RestartLevel() {
  play_click();
  fade_out_music();
  if (_levelChangerCtrl) _levelChangerCtrl->RestartLevel();
  ApplicationController::DoNot(true);
}

void LevelCanvasController::toVyborLevel() {
  play_click();
  fade_out_music();
  set_time_scale(1);
  if (_levelChangerCtrl) _levelChangerCtrl->FadeToLevel(scenes::kLevelSelection);
  // Blocks input for the way out, so the keys can no longer advance the dialogue, open the rules
  // or pause the level that is being left.
  ApplicationController::DoNot(true);
}

void LevelCanvasController::ToPravilaGameButton() {
  play_click();
  ToPravilaGame();
}

void LevelCanvasController::ToPravilaGame() {
  // Input is blocked at once, even when the freeze itself comes later.
  ApplicationController::DoNot(true);
  if (_pravilaPanel) _pravilaPanel->set_active(true);
  // Once the delayed freeze has happened, further showings stop game time immediately.
  if (_pravilaIsReady)
    set_time_scale(0);
  else
    start_routine(PausePravilaPanel());
  _gameIsPaused = true;
}

// The order here guards the closing. ResumeFromPravila refuses until _pravilaIsReady is set, and
// that happens after the freeze. If the panel could be closed during the wait, this routine would
// still wake up and stop game time with no rules panel on screen to start it again.
engine::Routine LevelCanvasController::PausePravilaPanel() {
  co_await engine::wait_seconds(kPravilaDelay);
  set_time_scale(0);
  _pravilaIsReady = true;
}

void LevelCanvasController::ResumeFromPravila() {
  if (!_pravilaIsReady) return;
  play_click();
  if (_pravilaPanel) _pravilaPanel->set_active(false);
  set_time_scale(1);
  _gameIsPaused = false;
  if (_pravilaButton && !_pravilaButton->active_self()) {
    _pravilaButton->set_active(true);
    play_clip(_pravilaButton, "StartPravilaButton");
  }
  if (!_gameIsStart) {
    _gameIsStart = true;
    if (_currGame)
      if (auto* game = _currGame->get_component<LevelGame>()) game->DoNot(false);
  }
  ApplicationController::DoNot(false);
}

void LevelCanvasController::EndAnimPravilaButton() { play_clip(_pravilaButton, "EndPravilaButton"); }

void LevelCanvasController::SetActivePravilaButton() {
  // A toggle, so two calls cancel each other out. It flips the same active_self that
  // ResumeFromPravila looks at when it decides whether to bring the button in.
  if (_pravilaButton) _pravilaButton->set_active(!_pravilaButton->active_self());
}

// Puts up the restart panel and stops the game behind it. With the pause and rules panels hidden
// and DoNot set, Escape and Return have no effect here, so the panel has to be answered through a
// call such as ResumeFromRestartGame.
void LevelCanvasController::toRestartGame() {
  if (_restartPanel) _restartPanel->set_active(true);
  set_time_scale(0);
  _gameIsPaused = true;
  ApplicationController::DoNot(true);
}

void LevelCanvasController::show_restart_reason(CountMode mode, int limit) {
  if (!_restartPanel) return;
  engine::SceneObject* one = _restartPanel->find_path(kRestartMessageOneOshibka);
  const bool singular = one && mode == CountMode::Oshibki && limit == 1;
  if (one) one->set_active(singular);
  for (std::size_t i = 0; i < kRestartMessages.size(); ++i)
    if (engine::SceneObject* message = _restartPanel->find_path(kRestartMessages[i]))
      message->set_active(!singular && i == static_cast<std::size_t>(mode));
}

void LevelCanvasController::ResumeFromRestartGame() {
  play_click();
  if (_restartPanel) _restartPanel->set_active(false);
  set_time_scale(1);
  _gameIsPaused = false;
  // Both flags are set before the game object is switched on, so code that runs on its activation
  // already sees them. _wasRestart is the lasting one, meant to outlive this restart until start
  // clears it for a new level.
  _gameIsRestart = true;
  _wasRestart = true;
  if (_currGame) _currGame->set_active(true);
  ApplicationController::DoNot(false);
}

void LevelCanvasController::StartAnimPobeda() {
  engine::SceneObject* panel = object().find_child("PobedaPanel");
  if (!panel) return;
  play_clip(panel, "PobedaAnim");
  if (auto* audio = panel->get_component<AudioController>()) audio->PlaySound(0);
}

// Does not show the panel: EndGamePanelController calls it from its own start, when the panel is
// already there. Forgetting the game's element makes RefreshCurrTargetElemGame return early from
// now on.
void LevelCanvasController::ToEndGamePanel() {
  _currTargetElemGame = nullptr;
  ApplicationController::DoNot(true);
}

// DoNot is left as ToEndGamePanel set it, so the input stays blocked while the scene changes.
void LevelCanvasController::ResumeFromEndGame() {
  play_click();
  fade_out_music();
  set_time_scale(1);
  if (_levelChangerCtrl) _levelChangerCtrl->FadeToNextLevel();
}

// --- counter relays ---

void LevelCanvasController::InitOshibkiPanel(const std::string& text) {
  // The text is refreshed first, so the panel comes in with the new wording.
  if (_oshibkiCtrl) _oshibkiCtrl->RefreshText(text);
  StartAnimOshibkaPanel();
}

// The counter's clips are played on the controller's own object, the OshibkiPanel child found in
// start.
void LevelCanvasController::StartAnimOshibkaPanel() {
  if (_oshibkiCtrl) play_clip(&_oshibkiCtrl->object(), "OshibkaStartAnim");
}

void LevelCanvasController::StartAnimOshibka() {
  if (_oshibkiCtrl) play_clip(&_oshibkiCtrl->object(), "OshibkaAnim");
}

void LevelCanvasController::StartAnimNagatie() {
  if (_oshibkiCtrl) play_clip(&_oshibkiCtrl->object(), "NagatieAnim");
}

void LevelCanvasController::EndAnimOshibkaPanel() {
  if (_oshibkiCtrl) play_clip(&_oshibkiCtrl->object(), "OshibkaEndAnim");
}

void LevelCanvasController::SetKolvoOshibok(int kolvo) {
  if (_oshibkiCtrl) _oshibkiCtrl->KolvoOshibok(kolvo);
}

// A level without the counter panel answers 0, which a caller cannot tell from a game without
// mistakes.
int LevelCanvasController::GetKolvoOshibok() { return _oshibkiCtrl ? _oshibkiCtrl->KolvoOshibok() : 0; }

void LevelCanvasController::SetKolvoOshibokVsego(int kolvo) {
  if (_oshibkiCtrl) _oshibkiCtrl->KolvoOshibokVsego(kolvo);
}

int LevelCanvasController::GetKolvoOshibokVsego() {
  return _oshibkiCtrl ? _oshibkiCtrl->KolvoOshibokVsego() : 0;
}

// More than a question: a true answer also marks the game for a restart. With a limit of 3, 2
// mistakes give false and leave the flag alone, 3 or more give true. A limit of 0 is reached at
// once, so the limit has to be set before this is asked.
bool LevelCanvasController::IsRestartKolvoOshibok() {
  if (!_oshibkiCtrl || _oshibkiCtrl->KolvoOshibok() < _oshibkiCtrl->KolvoOshibokVsego()) return false;
  _gameIsRestart = true;
  return true;
}

void LevelCanvasController::ResetOshibkiCtrl() {
  if (!_oshibkiCtrl) return;
  _oshibkiCtrl->Destanation({0, 0});
  _oshibkiCtrl->KolvoOshibok(0);
  // Comes after the count is set to 0, so that the label is made from the new value. The limit is
  // left as it was.
  set_label(_oshibkiCtrl->KolvoText(), _oshibkiCtrl->count_text());
}

// --- clock relays ---

void LevelCanvasController::InitVremiaPanel() {
  if (_vremiaCtrl) _vremiaCtrl->InitVremiaPanel();
  StartAnimVremiaPanel();
}

void LevelCanvasController::StartAnimVremiaPanel() {
  if (_vremiaCtrl) play_clip(&_vremiaCtrl->object(), "VremiaStartAnim");
}

void LevelCanvasController::EndAnimVremiaPanel() {
  if (_vremiaCtrl) play_clip(&_vremiaCtrl->object(), "VremiaEndAnim");
}

float LevelCanvasController::GetSecVremiaPanel() { return _vremiaCtrl ? _vremiaCtrl->Sec() : 0.0f; }

void LevelCanvasController::SetSecVremiaPanel(float sec) {
  if (_vremiaCtrl) _vremiaCtrl->Sec(sec);
}

float LevelCanvasController::GetSecVsegoVremiaPanel() { return _vremiaCtrl ? _vremiaCtrl->VsegoSec() : 0.0f; }

void LevelCanvasController::SetSecVsegoVremiaPanel(float sec) {
  if (_vremiaCtrl) _vremiaCtrl->VsegoSec(sec);
}

// Like the mistakes test, a true answer also sets _gameIsRestart. The two times are compared for
// equality, so the clock has to stop exactly on its limit: 59.5 of 60 is not the end, 60 of 60 is.
bool LevelCanvasController::IsRestartEndVremia() {
  if (!_vremiaCtrl || _vremiaCtrl->Sec() != _vremiaCtrl->VsegoSec()) return false;
  _gameIsRestart = true;
  return true;
}

void LevelCanvasController::ResetVremiaCtrl() {
  if (!_vremiaCtrl) return;
  _vremiaCtrl->Destanation({0, 0});
  _vremiaCtrl->Vremia(0);
  // The label is written directly with the zero text, so it does not have to wait for the clock's
  // next change. The time limit is not touched.
  _vremiaCtrl->set_label(VremiaController::kZeroTime);
}

// --- keyboard selection ---

engine::SceneObject* LevelCanvasController::GetChildGameObject(engine::SceneObject* obj, const std::string& childName) {
  // A null parent gives null, as does a name that is not found; the selection methods below build
  // on that.
  return obj ? obj->find_descendant(childName) : nullptr;
}

// Remembers the element as well as selecting it. If the name is not found, the remembered element
// becomes null and the tracking in RefreshCurrTargetElemGame rests until the next successful call.
void LevelCanvasController::SetCurrTargetElemGame(engine::SceneObject* gamePanel, const std::string& elem) {
  _currTargetElemGame = GetChildGameObject(gamePanel, elem);
  SetSelectElement(_currTargetElemGame);
}

void LevelCanvasController::SetSelectElement(engine::SceneObject* element) {
  if (auto* selection = engine().find_service<engine::Selection>()) selection->set_selected(element);
}

// Lets the remembered element follow the player's selection, but only within the game. If the
// selection has moved to a button of some other panel, its name is not found under gamePanel and
// the old element is kept, ready to be selected again later.
void LevelCanvasController::RefreshCurrTargetElemGame(engine::SceneObject* gamePanel) {
  auto* selection = engine().find_service<engine::Selection>();
  if (!selection || !_currTargetElemGame) return;
  engine::SceneObject* selected = selection->selected();
  if (!selected || selected == _currTargetElemGame) return;
  // Membership is tested by name, not by object, so the names of selectable elements in the game
  // panel should not be reused in other panels.
  if (GetChildGameObject(gamePanel, selected->name())) _currTargetElemGame = selected;
}

// Moves the selection without touching _currTargetElemGame, so the game's element is still known
// after a panel has taken the selection. A null panel means that nothing should be selected.
void LevelCanvasController::SetSelectElementPanel(engine::SceneObject* panel, const std::string& element) {
  auto* selection = engine().find_service<engine::Selection>();
  if (!selection) return;
  if (!panel)
    selection->clear();
  else
    selection->set_selected(GetChildGameObject(panel, element));
}

// --- registration and contract ---

void LevelCanvasController::reflect(engine::TypeBuilder<LevelCanvasController>& t) {
  t.field("_indexLevel", &LevelCanvasController::_indexLevel);
  t.op("Pause", &LevelCanvasController::Pause);
  t.op("Resume", &LevelCanvasController::Resume);
  t.op("ToMenu", &LevelCanvasController::ToMenu);
  t.op("RestartLevel", &LevelCanvasController::RestartLevel);
  t.op("toVyborLevel", &LevelCanvasController::toVyborLevel);
  t.op("ToPravilaGameButton", &LevelCanvasController::ToPravilaGameButton);
  t.op("ToPravilaGame", &LevelCanvasController::ToPravilaGame);
  t.op("ResumeFromPravila", &LevelCanvasController::ResumeFromPravila);
  t.op("EndAnimPravilaButton", &LevelCanvasController::EndAnimPravilaButton);
  t.op("SetActivePravilaButton", &LevelCanvasController::SetActivePravilaButton);
  t.op("toRestartGame", &LevelCanvasController::toRestartGame);
  t.op("ResumeFromRestartGame", &LevelCanvasController::ResumeFromRestartGame);
  t.op("ToEndGamePanel", &LevelCanvasController::ToEndGamePanel);
  t.op("StartAnimPobeda", &LevelCanvasController::StartAnimPobeda);
  t.op("ResumeFromEndGame", &LevelCanvasController::ResumeFromEndGame);
  t.op("StartBlurGame", &LevelCanvasController::StartBlurGame);
  t.op("EndBlurGame", &LevelCanvasController::EndBlurGame);
  t.op("InitOshibkiPanel", &LevelCanvasController::InitOshibkiPanel);
  t.op("StartAnimOshibkaPanel", &LevelCanvasController::StartAnimOshibkaPanel);
  t.op("StartAnimOshibka", &LevelCanvasController::StartAnimOshibka);
  t.op("StartAnimNagatie", &LevelCanvasController::StartAnimNagatie);
  t.op("EndAnimOshibkaPanel", &LevelCanvasController::EndAnimOshibkaPanel);
  t.op("SetKolvoOshibok", &LevelCanvasController::SetKolvoOshibok);
  t.op("GetKolvoOshibok", &LevelCanvasController::GetKolvoOshibok);
  t.op("SetKolvoOshibokVsego", &LevelCanvasController::SetKolvoOshibokVsego);
  t.op("GetKolvoOshibokVsego", &LevelCanvasController::GetKolvoOshibokVsego);
  t.op("IsRestartKolvoOshibok", &LevelCanvasController::IsRestartKolvoOshibok);
  t.op("ResetOshibkiCtrl", &LevelCanvasController::ResetOshibkiCtrl);
  t.op("InitVremiaPanel", &LevelCanvasController::InitVremiaPanel);
  t.op("StartAnimVremiaPanel", &LevelCanvasController::StartAnimVremiaPanel);
  t.op("EndAnimVremiaPanel", &LevelCanvasController::EndAnimVremiaPanel);
  t.op("SetSecVremiaPanel", &LevelCanvasController::SetSecVremiaPanel);
  t.op("GetSecVremiaPanel", &LevelCanvasController::GetSecVremiaPanel);
  t.op("SetSecVsegoVremiaPanel", &LevelCanvasController::SetSecVsegoVremiaPanel);
  t.op("GetSecVsegoVremiaPanel", &LevelCanvasController::GetSecVsegoVremiaPanel);
  t.op("IsRestartEndVremia", &LevelCanvasController::IsRestartEndVremia);
  t.op("ResetVremiaCtrl", &LevelCanvasController::ResetVremiaCtrl);
  t.op("StartDialogueTrigger", &LevelCanvasController::StartDialogueTrigger);
  t.op("NextSentenceDialogueTrigger", &LevelCanvasController::NextSentenceDialogueTrigger);
  t.op("EndTextDialogueTrigger", &LevelCanvasController::EndTextDialogueTrigger);
  t.op("AdvanceDialogueTrigger", &LevelCanvasController::AdvanceDialogueTrigger);
}

void LevelCanvasController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "LevelCanvasController";
  for (LevelCanvasController* ctrl : scene.components_of<LevelCanvasController>(true)) {
    engine::SceneObject* canvas = &ctrl->object();
    if (canvas->name() != "LevelMainCanvas")
      report.problem(canvas, type, "sits on \"" + canvas->name() + "\"; the mini-games and panels look for \"LevelMainCanvas\"");
    LevelChangerController::need_in(scene, *canvas, type, report);
    report.need_object(scene, canvas, type, "DialogueController");

    if (auto* o = report.need_child(*canvas, type, "OshibkiPanel"))
      report.need_component<OshibkiController>(*o, type, "OshibkiController");
    if (auto* o = report.need_child(*canvas, type, "VremiaPanel"))
      report.need_component<VremiaController>(*o, type, "VremiaController");
    if (auto* o = report.need_child(*canvas, type, "MuteButton"))
      report.need_component<MuteController>(*o, type, "MuteController");
    for (const char* panel : {"PausePanel", "PravilaGamePanel", "EndGamePanel"}) report.need_child(*canvas, type, panel);
    if (auto* restart = report.need_child(*canvas, type, "RestartGamePanel"))
      for (std::string_view message : kRestartMessages)
        if (!restart->find_path(message))
          report.problem(restart, type,
                         "needs the message " + restart->path() + "/" + std::string(message) +
                             " (one for each of mistakes, taps and time)");
    if (auto* button = report.need_child(*canvas, type, "PravilaButton")) {
      report.need_clip(*button, type, "StartPravilaButton");
      report.need_clip(*button, type, "EndPravilaButton");
    }
    if (auto* pobeda = report.need_child(*canvas, type, "PobedaPanel")) {
      report.need_clip(*pobeda, type, "PobedaAnim");
      if (auto* audio = report.need_component<AudioController>(*pobeda, type, "AudioController"); audio && audio->AudioClips().empty())
        report.problem(pobeda, type, "the AudioController has no clip: a game won plays its fanfare");
    }
    if (auto* fps = report.need_child(*canvas, type, "FrameRatePanel"))
      if (!fps->get_component_in_children<TextJustified>(true))
        report.problem(fps, type, "needs a TextJustified on itself or a descendant for the frame rate");

    auto* effects = report.need_component<AudioController>(*canvas, type, "AudioController");
    if (effects && effects->AudioClips().empty())
      report.problem(canvas, type, "the AudioController has no clips: every panel button plays effect 0");
    if (auto* music = report.need_component<AudioMusicController>(*canvas, type, "AudioMusicController")) {
      if (music->AudioMusic().empty()) report.problem(canvas, type, "the AudioMusicController has no music track");
      // Both controllers fall back to the source on their own object; sharing it, a click would cut
      // the music off.
      const engine::Component* music_source = music->AudioSource() ? music->AudioSource() : canvas->get_component<engine::AudioSource>();
      const engine::Component* effect_source =
          effects && effects->AudioSource() ? effects->AudioSource() : canvas->get_component<engine::AudioSource>();
      if (effects && music_source && music_source == effect_source)
        report.problem(canvas, type, "the music and the effects share one AudioSource: give the music its own");
    }
  }
}

// Returns null both when no such object is found and when it has no LevelCanvasController, so
// callers have to test the result.
LevelCanvasController* LevelCanvasController::of_active_canvas(const engine::Scene& scene) {
  engine::SceneObject* canvas = scene.find("LevelMainCanvas");
  return canvas ? canvas->get_component<LevelCanvasController>() : nullptr;
}

}  // namespace vetrik
