#pragma once
// The rebus of level 3 played as a child plays it through the headless harness: the answers read
// from what the game shows, typed on the physical keys in their places of the Russian layout (or
// tapped on the on-screen keys), handed over with Return, and the restart after every second
// mistake confirmed. Each step says whether it worked; it never fails a test by itself.
#include <string>
#include <utility>

#include "engine/io/key.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "game/panel_play.h"
#include "games/choice/rebus.h"
#include "games/choice/rebus_game_controller.h"
#include "games/choice/rebus_keybord_controller.h"
#include "platform/headless/harness.h"

namespace rebus_play {

inline constexpr const char* kGame = "/RebusGame";
inline constexpr const char* kKeyboard = "/RebusGame/Keyboard";

inline vetrik::RebusGameController& game(engine::Harness& h) { return *h.component<vetrik::RebusGameController>(kGame); }
inline vetrik::RebusKeybordController& keyboard(engine::Harness& h) {
  return *h.component<vetrik::RebusKeybordController>(kKeyboard);
}
inline std::string typed(engine::Harness& h) { return keyboard(h).InputText()->text(); }
// The answer of the rebus on show.
inline std::string answer(engine::Harness& h) { return game(h).tek_rebus()->Text(); }

// The physical key in the letter's place; false for Ё, which has none.
inline bool key_of(const std::string& letter, engine::Key& key) {
  using engine::Key;
  static const std::pair<const char*, Key> kLayout[] = {
      {"Й", Key::Q}, {"Ц", Key::W}, {"У", Key::E}, {"К", Key::R}, {"Е", Key::T}, {"Н", Key::Y},
      {"Г", Key::U}, {"Ш", Key::I}, {"Щ", Key::O}, {"З", Key::P}, {"Х", Key::LeftBracket},
      {"Ъ", Key::RightBracket}, {"Ф", Key::A}, {"Ы", Key::S}, {"В", Key::D}, {"А", Key::F},
      {"П", Key::G}, {"Р", Key::H}, {"О", Key::J}, {"Л", Key::K}, {"Д", Key::L}, {"Ж", Key::Semicolon},
      {"Э", Key::Apostrophe}, {"Я", Key::Z}, {"Ч", Key::X}, {"С", Key::C}, {"М", Key::V}, {"И", Key::B},
      {"Т", Key::N}, {"Ь", Key::M}, {"Б", Key::Comma}, {"Ю", Key::Period}};
  for (const auto& [l, k] : kLayout)
    if (letter == l) {
      key = k;
      return true;
    }
  return false;
}

// Types the word letter by letter on the physical keys; Ё, which has none, on its on-screen key.
inline bool type_keys(engine::Harness& h, const std::string& word) {
  const std::u32string letters = engine::utf8_decode(engine::to_upper_utf8(word));
  for (char32_t c : letters) {
    const std::string letter = engine::utf8_encode(std::u32string(1, c));
    engine::Key key;
    if (key_of(letter, key)) {
      h.press_key(key);
    } else if (engine::SceneObject* on_screen = keyboard(h).Klavisha(letter)) {
      if (!h.tap(on_screen->path())) return false;
    } else {
      return false;
    }
  }
  return true;
}
// Taps the word on the on-screen keys.
inline bool tap_word(engine::Harness& h, const std::string& word) {
  for (char32_t c : engine::utf8_decode(engine::to_upper_utf8(word))) {
    engine::SceneObject* key = keyboard(h).Klavisha(engine::utf8_encode(std::u32string(1, c)));
    if (!key || !h.tap(key->path())) return false;
  }
  return true;
}

// Hands the typed answer over with Return and waits until the reaction is over (or the game ends).
inline bool enter(engine::Harness& h) {
  h.press_key(engine::Key::Return);
  return panel_play::step_until(h, [&] { return !panel_play::active(h, kGame) || !game(h).DoNot(); }, 60 * 5);
}

// A wrong answer: the right one with a letter too many.
inline std::string wrong_answer(engine::Harness& h) { return answer(h) + "Ы"; }

// The rebus with the mistakes asked for made first; every second brings the restart panel, confirmed.
inline bool win(engine::Harness& h, int mistakes = 0) {
  int made = 0;
  for (int answers = 0; panel_play::active(h, kGame); ++answers) {
    if (answers >= 40) return false;
    const bool right = made >= mistakes;
    if (!type_keys(h, right ? answer(h) : wrong_answer(h)) || !enter(h)) return false;
    if (right) continue;
    if (++made % vetrik::RebusGameController::kKolvoOshibok != 0) {
      // The wrong answer stays typed: Control and Backspace clear it.
      h.key_down(engine::Key::LeftControl);
      h.press_key(engine::Key::Backspace);
      h.key_up(engine::Key::LeftControl);
      h.step();
      continue;
    }
    if (!panel_play::step_until(h, [&] { return panel_play::active(h, "/LevelMainCanvas/RestartGamePanel"); }) ||
        !h.tap("RestartButton"))
      return false;
    h.step();
    if (!panel_play::close_rules(h)) return false;
  }
  return true;
}

}  // namespace rebus_play
