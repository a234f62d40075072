#pragma once
// Keyboard keys the game reads. A key is a physical position on the keyboard, not the character it
// types: the platform maps scancodes, so the Russian letters on the punctuation keys arrive as those keys.
// Key names are written in replay files: they are stable and round-trip through key_from_name.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down,
  Backspace, LeftControl, Return, Escape, Space, Tab, F11,
  Grave, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Apostrophe, Comma, Period, Slash,
  Count
};

inline constexpr std::size_t key_count = static_cast<std::size_t>(Key::Count);

// "A", "Digit1", "Space", "LeftBracket", ...; "" for Key::Count or a value outside the enum.
std::string_view key_name(Key key);
// The key of a name from key_name (case-sensitive), or nothing.
std::optional<Key> key_from_name(std::string_view name);

}  // namespace engine
