#pragma once

namespace vetrik {

// The answer-choice games: their records and controllers, with their scene contracts.
void register_choice_games();

}  // namespace vetrik
