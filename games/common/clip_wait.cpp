/*
 * Lets a game wait for an animation without hanging on it. The routine polls once per frame and
 * adds up game time, and when the bound is reached it warns through say_once and returns as if the
 * clip had ended.
 */
#include "games/common/clip_wait.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"

namespace vetrik {

namespace {

void say_once(engine::Animation& animation, float bound) {
  // Kept for the whole run and compared by full message, so the same clip on the same object with
  // another bound warns again.
  static std::vector<std::string> said;
  const auto playing = animation.get_clip(animation.playing_clip());
  std::string what = (playing ? playing->path() + ": the clip \"" + playing->name + "\"" : std::string("a clip")) +
                     " on " + animation.object().path() + " still plays after " + engine::format_default(bound) +
                     " s, as long as the game waits for it; the game goes on";
  if (std::find(said.begin(), said.end(), what) != said.end()) return;
  animation.engine().scenes().warn(what);
  said.push_back(std::move(what));
}

}  // namespace

engine::Routine wait_while_playing(engine::Animation* animation, float bound) {
  co_await engine::next_frame();
  float waited = 0;
  while (animation && animation->is_playing()) {
    // Tested before the frame's time is added: at 0.5 s a frame, a bound of 3 stops after six
    // counted frames.
    if (waited >= bound) {
      say_once(*animation, bound);
      co_return;
    }
    waited += animation->engine().time().delta_time();
    co_await engine::next_frame();
  }
}

}  // namespace vetrik
