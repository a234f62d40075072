#pragma once
// The looping music: calm tunes whose end runs into their start without a seam.
#include "tools/sounds/synth.h"

namespace vetrik::sounds {

// F major, 60 bpm, 8 bars of 4/4 (32 s): warm pad chords, a soft bass and a marimba-like melody.
Samples render_title_music();

// G major, a 90 bpm waltz of 16 bars (32 s): a light celesta-like tune over plucked chords, with
// a few high twinkles, for a wintry level.
Samples render_level1_music();

// D major, 75 bpm, 10 bars of 4/4 (32 s): a marimba tune over a soft pad and bass, with faint high
// bells rising like bubbles, for the level about what gas is.
Samples render_level2_music();

// A major, 90 bpm, 12 bars of 4/4 (32 s): a soft flute tune over a steady pulse of bass and wooden
// eighths, with a far bell now and then, for the level about the gas's journey.
Samples render_level3_music();

// C major, 96 bpm, 12 bars of 4/4 (30 s): a plucked tune over a soft bass and gently strummed chords,
// with the pump's little bell now and then, for the level about fuels at the gas station.
Samples render_level4_music();

}  // namespace vetrik::sounds
