#pragma once
// A line drawn with the pointer between a game's items: it appears when a press lands on an item,
// its free end follows the pointer while the pointer is held, and on the release the game keeps it
// (a link made) or it goes. A block of the input (a pause, the rules) takes a line being drawn away.
// The game says which items a line may start and end on; the drag keeps the line and the pointer.
#include <string>

#include "engine/core/math.h"

namespace engine {
class Component;
class Input;
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace vetrik {

class LineDrag {
 public:
  // The game's own field for the line being drawn.
  explicit LineDrag(engine::LineRenderer*& line) : _line(line) {}

  // How the game's lines look and where they are made.
  struct Look {
    std::string tag;
    engine::Color color;
    int sorting_order = 0;
  };
  // This frame's pointer in the world. A press and its release may come in one frame: both are
  // set then, and the release is handled after the press.
  struct Step {
    bool pressed = false;
    bool held = false;  // only while a line is drawn
    bool released = false;  // only while a line is drawn
    engine::Vec2 world{};
  };

  Step Read(const engine::Component& game, const engine::Input& input) const;
  // A new link line named `name` under `parent`, both ends at `from`, is the one drawn.
  engine::LineRenderer& Begin(engine::SceneObject& parent, const std::string& name, const Look& look, engine::Vec2 from);
  // The line being drawn, or nullptr.
  engine::LineRenderer* Drawn() const { return _line; }
  // Its free end.
  void Follow(engine::Vec2 to);
  // The line stays as it is, no longer drawn.
  void Keep() { _line = nullptr; }
  // The line being drawn goes.
  void Cancel();

 private:
  engine::LineRenderer*& _line;
};

}  // namespace vetrik
