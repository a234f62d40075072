#pragma once
// The game's registry of the whole run: the display settings, the global input block and the shared
// controllers of the current scene, which the first controller of every scene registers. Nothing here
// is owned: the controllers die with their scene and the next scene's InitLevel replaces them.
#include <string_view>

namespace engine {
class Engine;
class Scene;
class SceneObject;
}  // namespace engine

namespace vetrik {

class LevelChangerController;
class AudioController;
class AudioMusicController;

class ApplicationController {
 public:
  ApplicationController() = delete;

  static float StopTime() { return _stopTime; }
  static int WidthResol() { return _widthResol; }
  static int HeightResol() { return _heightResol; }
  static int Fps() { return _fps; }
  // While set, every input handler that starts a game action ignores the player.
  static bool DoNot() { return _doNot; }
  static void DoNot(bool value) { _doNot = value; }
  static LevelChangerController* LevelChangeCtrl() { return _levelChangerCtrl; }
  static AudioController* AudioCtrl() { return _audioCtrl; }
  static AudioMusicController* AudioMusicCtrl() { return _audioMusicCtrl; }

  // Applies the frame rate and vertical sync to the engine of the registering controller's scene,
  // and registers the current scene's controllers exactly as given (none included). The engine is
  // passed on its own so that the display settings hold even in a scene without a changer.
  static void InitLevel(engine::Engine& engine, LevelChangerController* levelChangerCtrl, AudioController* audioCtrl,
                        AudioMusicController* audioMusicCtrl);

  // The first object of the scene with exactly this name, inactive ones included; nullptr if none.
  static engine::SceneObject* GetGameObjectInScene(const engine::Scene& scene, std::string_view nameGameObject);

  // Back to the values of a fresh run. The program never needs it; each test case is a new run.
  static void Reset();

 private:
  static inline float _stopTime = 1.0f;
  static inline int _widthResol = 1920;
  static inline int _heightResol = 1080;
  static inline int _fps = 60;
  static inline bool _doNot = true;
  static inline LevelChangerController* _levelChangerCtrl = nullptr;
  static inline AudioMusicController* _audioMusicCtrl = nullptr;
  static inline AudioController* _audioCtrl = nullptr;
};

}  // namespace vetrik
