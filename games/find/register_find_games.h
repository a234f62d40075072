#pragma once

namespace vetrik {

// The search-and-find games: their records and controllers, with their scene contracts.
void register_find_games();

}  // namespace vetrik
