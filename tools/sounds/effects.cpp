#include "tools/sounds/effects.h"

#include <array>

namespace vetrik::sounds {

namespace {

// -6 dBFS: loud enough over the music, never startling. Noisy and bright sounds sit a little lower
// because they seem louder at the same peak.
constexpr double effect_peak = 0.5;
constexpr double soft_peak = 0.45;

void finish(Samples& s, double peak) {
  remove_dc(s);
  fade_edges(s, 0.002);
  normalise_peak(s, peak);
}

// A short pop whose pitch drops quickly, with a faint octave for body.
void add_pop(Samples& out, double from_hz, double to_hz, double decay, double hold, double release,
             double start = 0.0, double gain = 1.0) {
  const Envelope env{.attack = 0.005, .decay = decay, .sustain = 0.0, .release = release};
  add_note(out, start, hold, env, gain, [=](double t) {
    return glide_wave(from_hz, to_hz, 0.04, t) + 0.15 * glide_wave(2.0 * from_hz, 2.0 * to_hz, 0.04, t);
  });
}

}  // namespace

Samples render_press() {
  Samples out(samples_for(0.080));
  add_pop(out, 820.0, 520.0, 0.022, 0.050, 0.030);
  finish(out, effect_peak);
  return out;
}

Samples render_release() {
  Samples out(samples_for(0.070));
  add_pop(out, 560.0, 400.0, 0.018, 0.045, 0.025);
  finish(out, 0.42);  // -7.5 dBFS: the quieter half of a press
  return out;
}

Samples render_right() {
  Samples out(samples_for(0.450));
  struct ChimeNote {
    double start, midi, hold, release, gain;
  };
  // G5, B5, D6: a major triad going up.
  constexpr std::array<ChimeNote, 3> notes{{{0.000, 79, 0.20, 0.15, 0.80},
                                            {0.085, 83, 0.20, 0.15, 0.90},
                                            {0.170, 86, 0.14, 0.14, 1.00}}};
  const FmBell bell{.ratio = 2.0, .index = 0.8, .index_decay = 0.06};
  const std::array<Partial, 1> shine{{{.ratio = 4.0, .amp = 0.10, .decay = 0.03}}};
  for (const ChimeNote& n : notes) {
    const double f = midi_to_hz(n.midi);
    const Envelope env{.attack = 0.006, .decay = 0.25, .sustain = 0.0, .release = n.release};
    add_note(out, n.start, n.hold, env, n.gain,
             [&, tone = Tone(shine, f)](double t) mutable { return fm_bell_wave(bell, f, t) + tone.next(); });
  }
  finish(out, effect_peak);
  return out;
}

Samples render_wrong() {
  Samples out(samples_for(0.400));
  // D4 then A3, each sagging a little in pitch, with round attacks: a shrug, not a buzzer.
  struct Boop {
    double start, midi, hold, release, gain;
  };
  constexpr std::array<Boop, 2> boops{{{0.00, 62, 0.13, 0.05, 1.0}, {0.20, 57, 0.12, 0.08, 0.9}}};
  for (const Boop& b : boops) {
    const double f = midi_to_hz(b.midi);
    const double length = b.hold + b.release;
    const Envelope env{.attack = 0.012, .decay = 0.20, .sustain = 0.3, .release = b.release};
    add_note(out, b.start, b.hold, env, b.gain, [=](double t) {
      return glide_wave(f, 0.97 * f, length, t) + 0.2 * glide_wave(2.0 * f, 1.94 * f, length, t) +
             0.05 * glide_wave(3.0 * f, 2.91 * f, length, t);
    });
  }
  finish(out, effect_peak);
  return out;
}

Samples render_star() {
  Samples out(samples_for(0.600));
  // A quick run up C6 E6 G6 C7 E7 of glassy bells, quieter as it climbs, over a soft glow.
  constexpr std::array<double, 5> run{84, 88, 91, 96, 100};
  const FmBell glass{.ratio = 3.5, .index = 0.7, .index_decay = 0.05};
  for (std::size_t i = 0; i < run.size(); ++i) {
    const double start = 0.05 * static_cast<double>(i);
    const double f = midi_to_hz(run[i]);
    const Envelope env{.attack = 0.005, .decay = 0.12, .sustain = 0.0, .release = 0.15};
    add_note(out, start, 0.45 - start, env, 0.9 - 0.1 * static_cast<double>(i),
             [&](double t) { return fm_bell_wave(glass, f, t); });
  }
  const std::array<Partial, 2> glow{
      {{.ratio = 1.0, .amp = 1.0, .decay = 0.0}, {.ratio = 1.5, .amp = 0.6, .decay = 0.0}}};
  const Envelope glow_env{.attack = 0.06, .decay = 0.25, .sustain = 0.2, .release = 0.15};
  add_note(out, 0.05, 0.40, glow_env, 0.3, [tone = Tone(glow, midi_to_hz(84))](double t) mutable {
    return tone.next() * (1.0 + 0.2 * std::sin(two_pi * 9.0 * t));  // a gentle shimmer
  });
  finish(out, soft_peak);
  return out;
}

Samples render_win() {
  Samples out(samples_for(0.900));
  // A little fanfare for a game won: C5 E5 G5 quick, then a held C6 over G5 and E5, bright bells
  // that ring out together.
  struct FanfareNote {
    double start, midi, hold, release, gain;
  };
  constexpr std::array<FanfareNote, 6> notes{{{0.000, 72, 0.10, 0.10, 0.70},
                                              {0.100, 76, 0.10, 0.10, 0.75},
                                              {0.200, 79, 0.10, 0.10, 0.80},
                                              {0.320, 84, 0.38, 0.20, 1.00},
                                              {0.320, 79, 0.38, 0.20, 0.55},
                                              {0.320, 76, 0.38, 0.20, 0.45}}};
  const FmBell bell{.ratio = 2.0, .index = 0.9, .index_decay = 0.08};
  for (const FanfareNote& n : notes) {
    const double f = midi_to_hz(n.midi);
    const Envelope env{.attack = 0.006, .decay = 0.30, .sustain = 0.25, .release = n.release};
    add_note(out, n.start, n.hold, env, n.gain, [&](double t) { return fm_bell_wave(bell, f, t); });
  }
  finish(out, effect_peak);
  return out;
}

Samples render_page() {
  Samples out(samples_for(0.300));
  // Noise through a band that sweeps upward, as a page's edge brushes past, with the hiss above
  // 4 kHz taken off.
  Noise noise(0x70616765ull);
  Filter band;
  Filter smooth;
  const Envelope env{.attack = 0.04, .decay = 0.0, .sustain = 1.0, .release = 0.20};
  add_note(out, 0.0, 0.10, env, 1.0, [&](double t) {
    const double cutoff = 700.0 * std::pow(2600.0 / 700.0, t / 0.30);
    const Filter::Out b = band.process(noise.next(), cutoff, 0.9);
    return smooth.process(b.band + 0.3 * b.low, 4000.0, 0.7).low;
  });
  finish(out, soft_peak);
  return out;
}

Samples render_whoosh() {
  Samples out(samples_for(0.700));
  // Low-passed noise whose cutoff rises and falls with its loudness, with a slow gusty flutter.
  Noise noise(0x77686f6f7368ull);
  Filter air;
  const Envelope env{.attack = 0.30, .decay = 0.0, .sustain = 1.0, .release = 0.40};
  add_note(out, 0.0, 0.30, env, 1.0, [&](double t) {
    const double swell = std::sin(std::numbers::pi * t / 0.70);
    const double cutoff = 300.0 + 1200.0 * swell * swell;
    const double gust = 1.0 + 0.12 * std::sin(two_pi * 3.3 * t);
    return gust * air.process(noise.next(), cutoff, 1.1).low;
  });
  finish(out, soft_peak);
  return out;
}

Samples render_locked() {
  Samples out(samples_for(0.280));
  // Two low, dull pops, the second a little lower and quieter: a knock on a closed door, which tells
  // a child "not yet" without sounding like a mistake.
  add_pop(out, 330.0, 210.0, 0.025, 0.040, 0.040);
  add_pop(out, 300.0, 190.0, 0.025, 0.040, 0.060, 0.140, 0.8);
  finish(out, soft_peak);
  return out;
}

}  // namespace vetrik::sounds
