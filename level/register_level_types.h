#pragma once

namespace vetrik {

// The level shell's types: the level canvas, the counter and clock panels, the rules, the end of
// the level and the justified text. The engine's UI types must be registered first.
void register_level_types();

}  // namespace vetrik
