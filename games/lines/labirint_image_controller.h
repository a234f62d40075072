#pragma once
// The maze's runner on "LabImage": it steps from junction point to junction point (objects tagged
// "PlaceLab") along their ways and leaves a trail behind it. An arrow key or a drag on the runner
// chooses a direction; at a corridor point with two ways it goes on by itself, at a junction or a
// dead end it waits, or, while a drag on it is held, takes the way the pointer leans to. Stepping
// back along the trail takes its last piece away.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"

namespace engine {
class Collider;
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace vetrik {

class LabirintGameController;

class LabirintImageController : public engine::Component {
 public:
  // The trail's colour in a scene that names none (the panel takes the palette's line), and its width.
  static constexpr engine::Color kLineColor = engine::Color::rgba8(0, 82, 132, 255);
  static constexpr float kLineWidth = 20;
  static constexpr int kLineVertices = 90;
  // The trail draws over the maze's picture (-2) and under the runner (0), both on this object.
  static constexpr int kLineSortingOrder = -1;
  // A step takes _lineDrawSpeed / 25 seconds, whatever its length.
  static constexpr float kStepRate = 25;

  LabirintGameController* LabirintGameCtrl() const { return _labirintGameCtrl; }
  void LabirintGameCtrl(LabirintGameController* value) { _labirintGameCtrl = value; }
  engine::Vec2 StartPos() const { return _startPos; }
  void StartPos(engine::Vec2 value) { _startPos = value; }

  // Back at the start point with an empty trail.
  void initializedLabImage();
  // The trail shrinks to its first position.
  void delLine();

  engine::SceneObject* origin() const { return _origin; }
  engine::SceneObject* destanation() const { return _destanation; }
  engine::SceneObject* pred_object() const { return _predObject; }
  bool est_dvig() const { return _estDvig; }
  engine::LineRenderer* line_renderer() const { return _lineRenderer; }
  // What a step's time is made of (the step takes it / kStepRate seconds).
  float line_draw_speed() const { return _lineDrawSpeed; }

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<LabirintImageController>& t);

 private:
  void get_destanation();
  // The first junction point at the position, within a unit in x and in y.
  engine::SceneObject* place_at(engine::Vec2 p) const;
  // One frame of a step; the trail position given follows the runner.
  void advance(int trail_position);

  engine::SceneObject* _origin = nullptr;
  engine::SceneObject* _destanation = nullptr;
  LabirintGameController* _labirintGameCtrl = nullptr;
  engine::LineRenderer* _lineRenderer = nullptr;
  float _counter = 0;
  float _dist = 0;
  int _index = 1;
  engine::SceneObject* _predObject = nullptr;
  engine::Vec2 _posLinePred{};
  std::vector<engine::SceneObject*> _placeLabs;
  float _xPos = 0;
  float _yPos = 0;
  // The pointer went down on the drill and has been held since.
  bool _drag = false;
  bool _doNot = false;
  engine::Vec2 _startPos{};
  engine::SceneObject* _startOrigin = nullptr;
  bool _estDvig = false;
  float _lineDrawSpeed = 6;
  engine::Collider* _collider = nullptr;
  engine::Color _colorLine = kLineColor;
};

}  // namespace vetrik
