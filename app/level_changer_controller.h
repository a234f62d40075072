#pragma once
// The scene changer on "LevelChanger", present in every scene: it fades the picture out and then
// loads a scene by build number. Its animator plays the fade-in when the scene starts (the clip ends
// by calling EndFadeInTrigger) and the fade-out on the trigger "FadeOut" (ending with OnFadeComplete).
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class ContractReport;

class LevelChangerController : public engine::Component {
 public:

  engine::Animator* Animator() const { return _animator; }
  void Animator(engine::Animator* animator) { _animator = animator; }
  int LevelToLoad() const { return _levelToLoad; }
  void LevelToLoad(int level) { _levelToLoad = level; }
  bool IsOut() const { return _isOut; }
  void IsOut(bool out) { _isOut = out; }
  int CurrentLevel() const { return _currentLevel; }
  // From the scene's start until its fade-in has ended, and from a fade-out until the next scene has
  // come (or the fade-in plays again): the dark picture is over the scene or on its way.
  bool Fading() const { return _fading; }

  // Blocks the input (the next scene's fade-in lifts the block) and restores the time scale (a fade
  // from a paused game still runs), then fades out towards the scene.
  void FadeToLevel(int levelIndex);
  void FadeToNextLevel() { FadeToLevel(_currentLevel + 1); }
  void RestartLevel() { FadeToLevel(_currentLevel); }
  // Loads the scene asked for; if it does not exist, the level selection (or the fade-in again).
  void OnFadeComplete();
  void EndFadeInTrigger();

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<LevelChangerController>& t);
  // A "LevelChanger" carries this controller and a fade animator.
  static void check_contract(engine::Scene& scene, ContractReport& report);
  // The changer of the active object "LevelChanger", which every scene's main controller registers.
  static LevelChangerController* of_scene(const engine::Scene& scene);
  // Reports a scene whose main controller (asker) would find no changer.
  static void need_in(engine::Scene& scene, const engine::SceneObject& asker, std::string_view type,
                      ContractReport& report);

 private:
  engine::Animator* _animator = nullptr;
  int _currentLevel = 0;
  int _levelToLoad = 0;
  bool _isOut = false;
  bool _fading = true;
};

}  // namespace vetrik
