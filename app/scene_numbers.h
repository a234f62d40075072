#pragma once
// The scenes by build number: the game moves between them by these numbers.

namespace vetrik::scenes {

inline constexpr int kLogo = 0;
inline constexpr int kTitle = 1;
inline constexpr int kMenu = 2;
// The opening picture story of a new game.
inline constexpr int kStory = 3;
// Levels 1 to 5 are scenes 4 to 8.
inline constexpr int kFirstLevel = 4;
inline constexpr int kLastLevel = 8;
inline constexpr int kLevelSelection = 9;

}  // namespace vetrik::scenes
