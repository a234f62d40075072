/*
 * Tracks one line through a pointer drag: Read reports the pointer, Begin creates the line on a
 * press, Follow moves its free end, and Keep or Cancel finishes it. _line refers to the game's own
 * pointer, so these calls change that too.
 */
#include "games/common/line_drag.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/render/line_renderer.h"
#include "games/common/line.h"
#include "games/common/pointer.h"

namespace vetrik {

LineDrag::Step LineDrag::Read(const engine::Component& game, const engine::Input& input) const {
  Step step;
  step.pressed = input.pointer_down();
  step.held = _line && input.pointer_held();
  // A press counts here because its line is not begun until Read has returned, and the release may
  // come in that same frame.
  step.released = input.pointer_up() && (_line || step.pressed);
  if (step.pressed || step.held || step.released) step.world = pointer_world(game, input);
  return step;
}

engine::LineRenderer& LineDrag::Begin(engine::SceneObject& parent, const std::string& name, const Look& look,
                                      engine::Vec2 from) {
  Cancel();
  _line = &Line::Create(parent, name, look.tag, look.color, look.sorting_order);
  _line->set_position(0, from);
  _line->set_position(1, from);
  return *_line;
}

void LineDrag::Follow(engine::Vec2 to) {
  if (_line) _line->set_position(1, to);
}

void LineDrag::Cancel() {
  if (_line && !_line->object().destroyed()) _line->object().destroy();
  _line = nullptr;
}

}  // namespace vetrik
