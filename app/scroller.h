#pragma once
// A backdrop that never ends: a row of sprites laid edge to edge moves steadily in one direction,
// and each sprite that has left the view at the leading side is put right behind the last sprite of
// the row. It runs from the scene's start until estStop is set (by a one-shot panel animation).
//
// The wrap thresholds: half the orthographic size above and below the camera, one and a half view
// half-widths (widthCamera = aspect x orthographic size x 3, halved) left and right of it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace vetrik {

class ContractReport;

class Scroller : public engine::Component {
 public:
  enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

  // World units per second.
  float Speed = 1.0f;
  std::vector<engine::SpriteRenderer*> sprites;
  Direction Dir = Direction::Right;
  // Stops the scrolling for good in this scene.
  bool estStop = false;

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<Scroller>& t);
  // A main camera in the scene, and no empty entry among the sprites.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  // Puts the sprite behind the row's last sprite once it has left the view.
  void wrap(engine::SpriteRenderer& sprite) const;

  float heightCamera = 0;
  float widthCamera = 0;
  engine::Camera* cam = nullptr;
};

// The direction names scene files use.
std::vector<std::string> enum_names(Scroller::Direction);

}  // namespace vetrik
