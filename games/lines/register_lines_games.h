#pragma once

namespace vetrik {

// The line-drawing games: their records, the shared link line and pair marker, and the controllers,
// with their scene contracts.
void register_lines_games();

}  // namespace vetrik
