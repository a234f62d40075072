#pragma once
// The quiz that closes every level, played as a child plays it through the headless harness: the
// answers found by whether they are right, given with the digit keys, and the restart after every
// third mistake confirmed. level1_play.h and level2_play.h reach it in their levels.
#include <string>

#include "engine/io/key.h"
#include "game/panel_play.h"
#include "games/choice/viktorina_controller.h"
#include "games/choice/vopros.h"
#include "platform/headless/harness.h"

namespace quiz_play {

inline constexpr const char* kGame = "/ViktorinaGame";

inline vetrik::ViktorinaController& quiz(engine::Harness& h) {
  return *h.component<vetrik::ViktorinaController>(kGame);
}

// The slot (0 to 3) of a right or a wrong answer of the question on show, or -1.
inline int answer_slot(engine::Harness& h, bool right) {
  const auto& answers = quiz(h).tek_vopros()->Otvety();
  for (int k = 0; k < vetrik::ViktorinaController::kSlots; ++k) {
    const auto& a = answers[static_cast<std::size_t>(k)];
    if (a.EstTrue() == right && !a.Text().empty()) return k;
  }
  return -1;
}
// Answers with the keys 1 to 4 and waits for the reaction.
inline bool answer(engine::Harness& h, bool right) {
  const int k = answer_slot(h, right);
  if (k < 0) return false;
  h.press_key(static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + k));
  h.step_seconds(1.5f);
  return true;
}
// The quiz with the mistakes asked for made first; every third brings the restart panel, confirmed.
inline bool win(engine::Harness& h, int mistakes = 0) {
  int made = 0;
  for (int answers = 0; panel_play::active(h, kGame); ++answers) {
    if (answers >= 40) return false;
    const bool right = made >= mistakes;
    if (!answer(h, right)) return false;
    if (right) continue;
    if (++made % vetrik::ViktorinaController::kKolvoOshibok != 0) continue;
    if (!panel_play::step_until(h, [&] { return panel_play::active(h, "/LevelMainCanvas/RestartGamePanel"); }) ||
        !h.tap("RestartButton"))
      return false;
    h.step();
    if (!panel_play::close_rules(h)) return false;
  }
  return true;
}

}  // namespace quiz_play
