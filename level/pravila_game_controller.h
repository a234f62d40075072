#pragma once
// Fills the level's shared rules panel ("PravilaGamePanel" on "LevelMainCanvas") with this mini-game's
// rules when the game's panel is first activated: the justified description in its scrolling area,
// which grows with the text up to 790 units, and a scrolling column of the game's screenshots, each
// shrunk to at most 380 units wide. A game without a description leaves the panel as the previous
// game left it. A restart only scrolls the areas back (ResetPravilaGame).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"
#include "level/pravila_game.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

class ContractReport;
class LevelCanvasController;

class PravilaGameController : public engine::Component {
 public:
  // The description area never grows beyond this; longer texts scroll.
  static constexpr float kMaxOpisanieHeight = 790.0f;
  // Screenshots are shrunk to at most this width.
  static constexpr float kMaxScreenWidth = 380.0f;
  // Space above, below and between the screenshots.
  static constexpr float kScreenGap = 70.0f;
  // Where both scrolling contents are put; their scroll views bring them back into view.
  static constexpr float kContentStartY = -2000.0f;
  static constexpr const char* kImageTag = "PravilaImage";

  const PravilaGame& pravila_game() const { return _pravilaGame; }

  void start() override;

  // Sizes the description area to the text (at most 790 units) and lays out the screenshots.
  void setSettingsCanvasOpisanie();
  // Lays out the screenshot column, bottom up, 70 units apart.
  void setScreenSettings();
  // One screenshot picture, tagged "PravilaImage", as a child of the screenshot content.
  void CreateImage(float yPos, engine::AssetRef<engine::Sprite> sprite);
  // Destroys every child of the screenshot content (the previous game's pictures).
  void DelScreens();
  // Scrolls both areas back to their start; called when the game restarts.
  void ResetPravilaGame();

  // A picture's size shrunk by 1 % steps until it is at most 380 wide (it keeps its aspect).
  static engine::Vec2 screen_size(const engine::Sprite& sprite);

  static void reflect(engine::TypeBuilder<PravilaGameController>& t);
  // Games with a description need the rules panel's areas, their contents and the justified label.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  bool has_screens() const;

  PravilaGame _pravilaGame;
  LevelCanvasController* _levelCanvasCtrl = nullptr;
  engine::SceneObject* _pravilaGamePanel = nullptr;
  engine::SceneObject* _opisaniePanel = nullptr;
  engine::SceneObject* _screenPanel = nullptr;
  engine::SceneObject* _opisanieScrollPanel = nullptr;
  engine::SceneObject* _opisanieText = nullptr;
  engine::SceneObject* _screenScrollPanel = nullptr;
};

}  // namespace vetrik
