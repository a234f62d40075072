#pragma once
// The find-the-differences game played as a child plays it, through the headless harness: its
// marks found by number, a tap off every mark, and the win. level1_play.h reaches the game in level 1.
#include <string>

#include "engine/core/math.h"
#include "game/panel_play.h"
#include "games/find/naiti_otlichiia_game_controller.h"
#include "platform/headless/harness.h"

namespace differences_play {

inline constexpr const char* kGame = "/NaitiOtlichiiaGame";
inline constexpr int kOtlichiia = 5;

// A difference's mark on the left or the right picture.
inline std::string mark(int index, bool left = true) {
  return std::string(kGame) + (left ? "/Left/Otlichie" : "/Right/Otlichie") + std::to_string(index);
}

// A point of the left picture off every mark: its lower right corner, inside the frame.
inline engine::Vec2 miss_point(engine::Harness& h) {
  const engine::SceneObject* left = h.find(std::string(kGame) + "/Left");
  const engine::Vec2 c = left->world_position();
  const engine::Vec2 size = left->rect_size();
  return {c.x + size.x / 2 - 40, c.y - size.y / 2 + 40};
}

// Taps every difference on the left picture, each once, with the time a tap's reaction takes; true
// once the game has ended.
inline bool win(engine::Harness& h) {
  for (int i = 1; i <= kOtlichiia; ++i) {
    if (!h.tap(mark(i))) return false;
    h.step_seconds(1.1f);
  }
  return panel_play::step_until(h, [&] { return !panel_play::active(h, kGame); }, 300);
}

}  // namespace differences_play
