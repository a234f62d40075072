#pragma once

namespace vetrik {

// The dialogue's types: its records, the player, the panels and the picture story.
void register_dialogue_types();

}  // namespace vetrik
