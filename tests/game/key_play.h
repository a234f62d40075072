#pragma once
// A game's keyboard frame walked to an item as a child walks it: an arrow the way the item lies, the
// longer way first, until the frame is on it. Each step says whether it worked; it never fails a test
// by itself.
#include <cmath>
#include <functional>

#include "engine/core/scene_object.h"
#include "engine/io/key.h"
#include "platform/headless/harness.h"

namespace key_play {

// `focused` is the item under the frame (nullptr while hidden); a hidden frame is shown first.
inline bool frame_to(engine::Harness& h, const std::function<engine::SceneObject*()>& focused,
                     const engine::SceneObject* target, int max_keys = 60) {
  if (!target) return false;
  if (!focused()) h.press_key(engine::Key::Right);
  for (int k = 0; k < max_keys && focused() && focused() != target; ++k) {
    const engine::Vec2 d = target->world_position() - focused()->world_position();
    if (std::fabs(d.x) >= std::fabs(d.y))
      h.press_key(d.x > 0 ? engine::Key::Right : engine::Key::Left);
    else
      h.press_key(d.y > 0 ? engine::Key::Up : engine::Key::Down);
  }
  return focused() == target;
}

}  // namespace key_play
