#pragma once
// How a mini-game counts against its limit, and so what ran out when it must be played again: the
// restart panel says it in words.
#include <array>
#include <string_view>

namespace vetrik {

enum class CountMode { Oshibki, Nagatiia, Vremia };

// The restart panel's message for each mode, a path below "RestartGamePanel"; the panel shows the
// one and hides the others.
inline constexpr std::array<std::string_view, 3> kRestartMessages = {"Panel/MessageOshibki", "Panel/MessageNagatiia",
                                                                     "Panel/MessageVremia"};
// A game that allows one mistake says it in the singular, where the panel has the message.
inline constexpr std::string_view kRestartMessageOneOshibka = "Panel/MessageOshibka";

}  // namespace vetrik
