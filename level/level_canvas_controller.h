#pragma once
// The hub of a level scene, on "LevelMainCanvas": it registers the scene's shared controllers and
// starts the music, owns the pause, rules, restart and end-of-level panels and the counter and clock
// panels, keeps the flags the current mini-game and the shell share (started, paused, restart
// pending, rules ready), counts the level's mistakes for the award, handles the level's keys and
// moves the UI selection inside a game panel.
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "level/count_mode.h"

namespace engine {
class Animator;
class Scene;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;
class DialoguePlayer;
class DialoguePanelController;
class LevelChangerController;
class MuteController;
class OshibkiController;
class TextJustified;
class VremiaController;

class LevelCanvasController : public engine::Component {
 public:
  // --- shared state ---
  bool GameIsPaused() const { return _gameIsPaused; }
  bool GameIsRestart() const { return _gameIsRestart; }
  void GameIsRestart(bool value) { _gameIsRestart = value; }
  bool GameIsStart() const { return _gameIsStart; }
  void GameIsStart(bool value) { _gameIsStart = value; }
  bool PravilaIsReady() const { return _pravilaIsReady; }
  void PravilaIsReady(bool value) { _pravilaIsReady = value; }
  engine::SceneObject* PravilaButton() const { return _pravilaButton; }
  void PravilaButton(engine::SceneObject* button) { _pravilaButton = button; }
  engine::SceneObject* CurrGame() const { return _currGame; }
  void CurrGame(engine::SceneObject* game) { _currGame = game; }
  int IndexLevel() const { return _indexLevel; }
  bool EstRestart() const { return _wasRestart; }
  int KolOshibok() const { return _kolOshibok; }
  void KolOshibok(int value) { _kolOshibok = value; }

  // --- panels and navigation ---
  void Pause();
  void Resume();
  void ToMenu();
  void RestartLevel();
  void toVyborLevel();
  void ToPravilaGameButton();
  void ToPravilaGame();
  // The first opening of a game's rules panel lets game time run 0.2 s before it freezes it.
  engine::Routine PausePravilaPanel();
  // Does nothing until the rules panel has finished its opening delay.
  void ResumeFromPravila();
  void EndAnimPravilaButton();
  void SetActivePravilaButton();
  void toRestartGame();
  void ResumeFromRestartGame();
  void ToEndGamePanel();
  // A game won: the child "PobedaPanel" plays "PobedaAnim" (Vetrik cheering) and its fanfare.
  void StartAnimPobeda();
  void ResumeFromEndGame();
  void StartBlurGame() {}
  void EndBlurGame() {}

  // --- counter and clock relays (the getters are operations too, callable from scene data) ---
  void InitOshibkiPanel(const std::string& text);
  void StartAnimOshibkaPanel();
  void StartAnimOshibka();
  void StartAnimNagatie();
  void EndAnimOshibkaPanel();
  void SetKolvoOshibok(int kolvo);
  int GetKolvoOshibok();
  void SetKolvoOshibokVsego(int kolvo);
  int GetKolvoOshibokVsego();
  // True (and the restart marked) once the count has reached the limit.
  bool IsRestartKolvoOshibok();
  void ResetOshibkiCtrl();
  void InitVremiaPanel();
  void StartAnimVremiaPanel();
  void EndAnimVremiaPanel();
  float GetSecVremiaPanel();
  void SetSecVremiaPanel(float sec);
  float GetSecVsegoVremiaPanel();
  void SetSecVsegoVremiaPanel(float sec);
  // True (and the restart marked) while the whole seconds counted equal the seconds allowed.
  bool IsRestartEndVremia();
  void ResetVremiaCtrl();

  // --- dialogue relays ---
  // The panel becomes the player's current one; 0.5 s later the player is initialised with this
  // canvas's animator.
  void InitDialogue(DialoguePanelController* dialoguePanelCtrl);
  engine::Routine InitDialogueEnumerator();
  void StartDialogueTrigger();
  void NextSentenceDialogueTrigger();
  void EndTextDialogueTrigger();
  // Completes the sentence being typed, or goes on once it is complete (a tap on the dialogue box,
  // Space and Return).
  void AdvanceDialogueTrigger();

  // --- keyboard selection inside a game panel ---
  // obj itself or its first active descendant of that name, depth-first; nullptr if none.
  engine::SceneObject* GetChildGameObject(engine::SceneObject* obj, const std::string& childName);
  void SetCurrTargetElemGame(engine::SceneObject* gamePanel, const std::string& elem);
  void SetSelectElement(engine::SceneObject* element);
  void RefreshCurrTargetElemGame(engine::SceneObject* gamePanel);
  void SetSelectElementPanel(engine::SceneObject* panel, const std::string& element);

  // Shows the restart panel's message for what ran out (before toRestartGame opens the panel); a
  // mistakes game whose limit is one mistake says it in the singular.
  void show_restart_reason(CountMode mode, int limit);

  // The element the keyboard selection returns to, which only the selection operations move.
  engine::SceneObject* curr_target_elem_game() const { return _currTargetElemGame; }

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<LevelCanvasController>& t);
  // The canvas's children and their components and clips, the changer and the dialogue object.
  static void check_contract(engine::Scene& scene, ContractReport& report);
  // The level canvas of the active object "LevelMainCanvas", as the shell's panels find it.
  static LevelCanvasController* of_active_canvas(const engine::Scene& scene);

 private:
  void handle_keys();
  static void play_click();
  static void fade_out_music();
  // The scene changer's fade is over the scene or on its way (see LevelChangerController::Fading).
  bool fading() const;
  void set_time_scale(float scale);
  static void play_clip(engine::SceneObject* on, const char* clip);

  bool _gameIsPaused = false;
  bool _gameIsRestart = false;
  bool _gameIsStart = false;
  bool _pravilaIsReady = false;
  engine::Animator* _anim = nullptr;
  LevelChangerController* _levelChangerCtrl = nullptr;
  MuteController* _muteCtrl = nullptr;
  DialoguePlayer* _dialogueCtrl = nullptr;
  OshibkiController* _oshibkiCtrl = nullptr;
  VremiaController* _vremiaCtrl = nullptr;
  engine::SceneObject* _pausePanel = nullptr;
  engine::SceneObject* _pravilaPanel = nullptr;
  engine::SceneObject* _pravilaButton = nullptr;
  engine::SceneObject* _restartPanel = nullptr;
  engine::SceneObject* _endGamePanel = nullptr;
  engine::SceneObject* _frameRatePanel = nullptr;
  TextJustified* _frameRateText = nullptr;
  engine::SceneObject* _currGame = nullptr;
  engine::SceneObject* _currTargetElemGame = nullptr;
  int _indexLevel = 0;
  bool _wasRestart = false;
  int _kolOshibok = 0;
};

}  // namespace vetrik
