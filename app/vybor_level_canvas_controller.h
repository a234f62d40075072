#pragma once
// Scene 9: the level selection, on its main canvas. It registers the scene with its own effects and
// no music; 0.3 s after the start it shows the screen panel (the tiles then read the stored progress)
// and moves the scrolling row of tiles to x = 5000, which the scroll view keeps within its bounds.
// An open tile loads its level's scene; a locked one shakes and knocks softly (effect 1), so a
// child sees that the tap was heard.
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

class ContractReport;
class LevelImageController;

class VyborLevelCanvasController : public engine::Component {
 public:
  static constexpr float kOpeningDelay = 0.3f;
  static constexpr float kScrollStartX = 5000.0f;
  static constexpr int kClickSound = 0;
  static constexpr int kLockedSound = 1;

  // Locked tiles (level 1 excepted) shake with the locked sound; an open one clicks and fades to
  // scene 3 + level.
  void toLevel(LevelImageController* levelImageController);
  // Scene buttons pass text only: the tile by its path ("/Canvas/.../Level2") or name.
  void toLevel(const std::string& tile);
  void toMenu();

  engine::Routine InitVyborLevel();

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<VyborLevelCanvasController>& t);
  // The changer, the screen panel, the scroll content and effects 0 and 1.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  engine::SceneObject* _screenPanel = nullptr;
  engine::SceneObject* _rectTransfScrollPanel = nullptr;
  bool _gameIsStart = false;
};

}  // namespace vetrik
