#pragma once

namespace vetrik {

// Registers every component and record type of the game for scene files (idempotent). The engine's
// own types are registered by the host.
void register_game_types();

}  // namespace vetrik
