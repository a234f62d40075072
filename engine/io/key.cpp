/*
 * Converts between Key values and their text names through one table indexed by the enum's numeric
 * value.
 */
#include "engine/io/key.h"

#include <array>

namespace engine {

namespace {

// The order must match the enum: Digit0 follows 26 letters, so its value is 26 and names[26] must
// be "Digit0". The assertion below catches a missing name, but not two swapped ones.
constexpr std::array<std::string_view, key_count> names = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "Left", "Right", "Up", "Down",
    "Backspace", "LeftControl", "Return", "Escape", "Space", "Tab", "F11",
    "Grave", "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Apostrophe",
    "Comma", "Period", "Slash",
};
// A name missing from the table would leave the last entries empty.
static_assert(!names.back().empty());

}  // namespace

std::string_view key_name(Key key) {
  // A negative value becomes a huge unsigned one, so the single upper-bound check covers both
  // ends.
  const auto i = static_cast<std::size_t>(key);
  return i < names.size() ? names[i] : std::string_view{};
}

std::optional<Key> key_from_name(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine
