#pragma once

namespace vetrik {

// The placement games, where pictures are dragged onto their places (the gas path, the pipeline
// builder, the picture puzzle): their records and controllers, with their scene contracts.
void register_placement_games();

}  // namespace vetrik
