#pragma once
// The maze: the player steers the runner ("LabImage") from junction point to junction point down to
// the maze's exit within a minute on the clock. The game draws one of its mazes (picture and exit)
// onto "LabirintImage"; reaching the exit wins, running out of time restarts the game.
#include <vector>

#include "engine/data/type_registry.h"
#include "games/common/game_controller.h"
#include "games/lines/labirint_game.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

class ContractReport;
class LabirintImageController;

class LabirintGameController : public GameController {
 public:
  static constexpr const char* kName = "LabirintGame";
  static constexpr const char* kLabImage = "LabImage";
  static constexpr const char* kLabirintImage = "LabirintImage";
  static constexpr float kSecVsego = 60;

  void InitForStartGame() override;
  // The trail goes with the end of the game; the picture with the panel.
  void InitForEndGame() override;
  void InitForAfterEndGame() override;

  LabirintImageController* lab_image() const { return _labImage; }
  engine::SceneObject* image_place_end() const { return _imagePlaceEnd; }

  static void reflect(engine::TypeBuilder<LabirintGameController>& t);
  // The runner, the picture, the mazes' exits on junction points, and the junction graph: ways to
  // junction points in the four directions, one grid step long, every point reachable from the
  // start and every exit reachable.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // The time up, or the drill at the gas: the end.
  void UpdateGame() override;

 private:
  void SetInterface();

  engine::SceneObject* _imageRunner = nullptr;
  std::vector<LabirintGame> _labirintGames;
  LabirintImageController* _labImage = nullptr;
  engine::SceneObject* _labirintImage = nullptr;
  engine::SceneObject* _imagePlaceEnd = nullptr;
};

}  // namespace vetrik
