#pragma once
// On each scene's camera: keeps the game's 16:9 picture whole on a screen of another shape by
// narrowing the camera's viewport (bars left and right on a wider screen, top and bottom on a taller
// one), and tells the main canvas's scaler which screen side to scale the UI by (the height on
// screens at least twice as wide as high, else the width).
//
// The screen size is recorded by the first camera that starts in the run; every later scene sets
// that resolution again, full screen. The viewport is kept in fractions of the screen; the engine's
// camera letterboxes its picture to the same 16:9 rectangle by itself.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;

class CameraCrop : public engine::Component {
 public:
  engine::SceneObject* MainCanvas() const { return _mainCanvas; }

  // Recomputes the viewport from the recorded screen size and the target aspect.
  void UpdateCrop();

  // The viewport set by the last UpdateCrop, in fractions of the screen (x, y from the bottom left).
  engine::Rect viewport() const { return viewport_; }
  static int recorded_width() { return _width; }
  static int recorded_height() { return _height; }
  // Forgets the recorded screen, as at the start of a run. The program never needs it.
  static void Reset();

  void start() override;

  static void reflect(engine::TypeBuilder<CameraCrop>& t);
  // A camera on the same object; a main canvas, when set, with a canvas scaler.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  static inline int _height = 0;
  static inline int _width = 0;

  engine::Vec2 _targetAspect{16, 9};
  engine::Camera* _camera = nullptr;
  engine::SceneObject* _mainCanvas = nullptr;
  engine::Rect viewport_{0, 0, 1, 1};
};

}  // namespace vetrik
