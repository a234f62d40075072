#pragma once
// The interface sounds: short, soft and never startling, each peaking near -6 dBFS.
#include "tools/sounds/synth.h"

namespace vetrik::sounds {

Samples render_press();    // a soft pop for pressing or choosing
Samples render_release();  // its softer, lower counterpart
Samples render_right();    // a rising three-note chime
Samples render_wrong();    // a gentle descending "boop-boop"
Samples render_star();     // a bright sparkle for a gold logo appearing
Samples render_win();      // a little fanfare for a game won
Samples render_page();     // a soft page-turn swish
Samples render_whoosh();   // a breeze swelling and fading
Samples render_locked();   // a soft wooden "knock-knock" on a door not yet open

}  // namespace vetrik::sounds
