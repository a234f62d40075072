#pragma once

namespace vetrik {

// The pair-matching games: their records and controllers, with their scene contracts.
void register_pairs_games();

}  // namespace vetrik
