#pragma once

namespace vetrik {

// The mini-game base and every family of mini-games. A new family adds its register function
// here; a new game of a family adds its types to its family's function only.
void register_games();

}  // namespace vetrik
