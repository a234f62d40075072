#pragma once
// A game's wait for its own clips (a card turning, a tile's or an answer's reaction) with a bound:
// a clip that never ends is content the check refuses, and played, the wait ends at the bound
// instead of freezing the game, saying so once on stderr.
#include "engine/anim/animation.h"
#include "engine/core/routine.h"

namespace vetrik {

// Waits one frame, then while the animation plays anything (what it queued too), at most `bound`
// seconds of game time in all.
engine::Routine wait_while_playing(engine::Animation* animation, float bound);

}  // namespace vetrik
