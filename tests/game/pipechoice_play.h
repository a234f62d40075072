#pragma once
// The pipeline choice played as a child plays it through the headless harness: the button that
// names the picture on show found from its right answer, chosen with its digit key or a tap, and the
// restart after every second mistake confirmed. level3_play.h reaches the game in level 3.
#include <string>

#include "engine/io/key.h"
#include "game/panel_play.h"
#include "games/choice/gazoprovod.h"
#include "games/choice/gazoprovod_button_controller.h"
#include "games/choice/gazoprovod_game_controller.h"
#include "platform/headless/harness.h"

namespace pipechoice_play {

inline constexpr const char* kGame = "/GazoprovodGame";
inline constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

inline vetrik::GazoprovodGameController& game(engine::Harness& h) {
  return *h.component<vetrik::GazoprovodGameController>(kGame);
}

// The number of a right or a wrong button for the picture on show, or -1.
inline int button(engine::Harness& h, bool right) {
  const vetrik::Gazoprovod* shown = game(h).target_gazoprovod();
  if (!shown) return -1;
  for (const vetrik::GazoprovodButtonController* b : game(h).knopki())
    if ((b->Index() == shown->PravIndex()) == right) return b->Index();
  return -1;
}
inline engine::Key digit(int index) { return static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + index); }
// The path of button k's plate, which a tap presses.
inline std::string plate(engine::Harness& h, int index) {
  const vetrik::GazoprovodButtonController* b = game(h).knopka(index);
  return b ? b->object().path() + "/OtvetBackImage" + std::to_string(index + 1) : std::string();
}

// Answers the picture on show with its digit key (or a tap) and waits for the reaction.
inline bool answer(engine::Harness& h, bool right, bool by_tap = false) {
  const int k = button(h, right);
  if (k < 0) return false;
  if (by_tap) {
    if (!h.tap(plate(h, k))) return false;
  } else {
    h.press_key(digit(k));
  }
  h.step_seconds(1.0f);
  return true;
}

// The game with the mistakes asked for made first; every second one brings the restart panel,
// confirmed, and the rules closed again.
inline bool win(engine::Harness& h, int mistakes = 0, bool by_tap = false) {
  int made = 0;
  for (int answers = 0; panel_play::active(h, kGame); ++answers) {
    if (answers >= 40) return false;
    const bool right = made >= mistakes;
    if (!answer(h, right, by_tap)) return false;
    if (right) continue;
    if (++made % vetrik::GazoprovodGameController::kKolvoOshibok != 0) continue;
    if (!panel_play::step_until(h, [&] { return panel_play::active(h, kRestart); }) || !h.tap("RestartButton"))
      return false;
    h.step();
    if (!panel_play::close_rules(h)) return false;
  }
  return true;
}

}  // namespace pipechoice_play
