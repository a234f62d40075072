#pragma once
// A link line of the line-drawing games. Its ends follow the objects it links: position 0 the start
// object, position 1 the end object, every frame. While DelLine is set (a game has ended), every
// line shrinks towards its start by steps of LineDrawSpeed and removes its own object once its ends
// meet. The line's look is its object's LineRenderer, taken when the component starts.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace vetrik {

class Line : public engine::Component {
 public:
  // How every game's link lines look: 30 units wide with round caps of 5 vertices, in world space.
  static constexpr float kWidth = 30;
  static constexpr int kCapVertices = 5;
  // The colours of a scene that names none; the panels take the palette's line, right and wrong.
  static constexpr engine::Color kColor = engine::Color::rgba8(0, 82, 132, 255);
  // A right link turns pure green, a wrong one pure red.
  static constexpr engine::Color kPravColor{0, 1, 0, 1};
  static constexpr engine::Color kNePravColor{1, 0, 0, 1};
  // A game's lines shrink at the end by this many times the frame's time each frame, unless the
  // game says otherwise.
  static constexpr float kShrinkFactor = 17.77f;

  // A new link line: an object named `name` under `parent`, tagged, with two points, the look above
  // in `color`, and a Line. Returns its renderer.
  static engine::LineRenderer& Create(engine::SceneObject& parent, const std::string& name, const std::string& tag,
                                      engine::Color color = kColor, int sorting_order = 0);

  // Turns the whole line one colour.
  static void Paint(engine::LineRenderer& line, engine::Color color);
  // A game's lines begin to shrink towards their starts, at the pace of this frame's time.
  static void ShrinkAll(float delta_time, float factor = kShrinkFactor);
  // Removes every line tagged `tag` under `parent`, active or not (a game's panel is already put
  // away when it clears them, and a search of active objects would leave them for the next game),
  // and ends the shrinking.
  static void RemoveAll(engine::SceneObject& parent, const std::string& tag);

  // Shared by every line: set by a game when it ends.
  static float LineDrawSpeed() { return _lineDrawSpeed; }
  static void LineDrawSpeed(float value) { _lineDrawSpeed = value; }
  static bool DelLine() { return _delLine; }
  static void DelLine(bool value) { _delLine = value; }

  engine::SceneObject* SviazObject() const { return _sviazObject; }
  void SviazObject(engine::SceneObject* value) { _sviazObject = value; }
  engine::SceneObject* SviazObject_2() const { return _sviazObject_2; }
  void SviazObject_2(engine::SceneObject* value) { _sviazObject_2 = value; }

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<Line>& t);

 private:
  void Shrink();

  float _counter = 0;
  float _dist = 0;
  static inline float _lineDrawSpeed = 0;
  static inline bool _delLine = false;
  engine::SceneObject* _sviazObject = nullptr;
  engine::SceneObject* _sviazObject_2 = nullptr;
  engine::LineRenderer* _lineRender = nullptr;
};

}  // namespace vetrik
