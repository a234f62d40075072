#pragma once
// The building blocks the game's sounds are made of: note envelopes, tones added into a mix, noise,
// a filter and the finishing steps. Nothing is shared between sounds or taken from the clock or a
// global random source, so a sound renders to the same samples every time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace vetrik::sounds {

inline constexpr int sample_rate = 44100;
inline constexpr double two_pi = 2.0 * std::numbers::pi;

// Samples in [-1, 1], mono, at sample_rate.
using Samples = std::vector<float>;

// How many samples last the given seconds.
std::size_t samples_for(double seconds);

double midi_to_hz(double note);

// A note's loudness over time. The rise and the fall are raised cosines, so a note never starts or
// stops with a step; between them the level falls exponentially toward `sustain`.
struct Envelope {
  double attack = 0.005;   // seconds to full level; never shorter than min_attack
  double decay = 0.0;      // seconds for the level to fall by 1/e toward sustain; 0 holds full level
  double sustain = 0.0;    // the level the decay tends to
  double release = 0.05;   // seconds of the fall to silence once the note is let go
};

inline constexpr double min_attack = 0.005;

// The gain at t seconds into a note held for `hold` seconds: zero before 0 and from hold + release on.
double envelope_gain(const Envelope& e, double t, double hold);

// Adds a note starting at `start` seconds: wave(t) gives the raw tone t seconds into the note and is
// called once for every sample of the note, in order, so it may keep state (an oscillator, noise, a
// filter). The envelope and `gain` shape it. Samples past the end of `out` are dropped, so a buffer's
// size is its sound's length.
template <class Wave>
void add_note(Samples& out, double start, double hold, const Envelope& env, double gain, Wave&& wave) {
  const auto first = static_cast<std::ptrdiff_t>(std::llround(start * sample_rate));
  const auto count = static_cast<std::ptrdiff_t>(std::ceil((hold + env.release) * sample_rate));
  const auto size = static_cast<std::ptrdiff_t>(out.size());
  for (std::ptrdiff_t i = 0; i < count && first + i < size; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double value = gain * envelope_gain(env, t, hold) * wave(t);
    if (first + i >= 0) out[static_cast<std::size_t>(first + i)] += static_cast<float>(value);
  }
}

// A sine stepped one sample at a time by rotating a unit vector: next() gives sin(2 pi f n / rate)
// for n = 0, 1, 2... Much cheaper than calling sin() for every partial of every sample.
class Sine {
 public:
  explicit Sine(double hz);
  double next();

 private:
  double re_ = 1.0;
  double im_ = 0.0;
  double cos_step_;
  double sin_step_;
  unsigned steps_ = 0;
};

// One sine component of an additive tone: its frequency as a multiple of the note's, its amplitude,
// and its own decay (seconds to 1/e; 0 keeps it steady), so upper partials can fade before the body.
struct Partial {
  double ratio = 1.0;
  double amp = 1.0;
  double decay = 0.0;
};

// An additive tone at `freq` Hz, one sample per next(). Partials the file could not hold (near or
// above half the sample rate) are left out rather than folding back down as harsh tones.
class Tone {
 public:
  Tone(std::span<const Partial> partials, double freq);
  double next();

 private:
  struct Voice {
    Sine sine;
    double amp;
    double fade;  // the amplitude's factor per sample
  };
  std::vector<Voice> voices_;
};

// A two-operator bell: a carrier at freq, phase-modulated by a sine at freq * ratio whose depth
// starts at `index` and fades with `index_decay` (seconds to 1/e), so the bright strike softens into
// a pure ring.
struct FmBell {
  double ratio = 1.0;
  double index = 1.0;
  double index_decay = 0.1;
};

double fm_bell_wave(const FmBell& bell, double freq, double t);

// A sine gliding exponentially from f0 to f1 Hz over `glide` seconds, then holding f1. Phase is
// integrated in closed form, so the tone stays smooth however it is sampled.
double glide_wave(double f0, double f1, double glide, double t);

// White noise in [-1, 1) from a fixed seed (splitmix64): the same sequence on every platform.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}
  double next();

 private:
  std::uint64_t state_;
};

// A state-variable filter (trapezoidal form), stable while its cutoff moves every sample.
class Filter {
 public:
  struct Out {
    double low = 0.0;
    double band = 0.0;
    double high = 0.0;
  };
  // cutoff in Hz (kept below Nyquist), q > 0: 0.7 is flat, higher rings.
  Out process(double in, double cutoff, double q);

 private:
  double s1_ = 0.0;
  double s2_ = 0.0;
};

// Removes any DC offset with a gentle high-pass (about 15 Hz), in place.
void remove_dc(Samples& s);

// Scales so the largest magnitude is `peak` (silence stays silence).
void normalise_peak(Samples& s, double peak);

// Raised-cosine fades over the first and last `seconds`, so the very first and last samples are
// exactly zero.
void fade_edges(Samples& s, double seconds);

// Folds everything from `length` samples on back onto the start and cuts the buffer to `length`:
// the sound of notes still ringing at the end of a loop continues at its start, as it would when
// the loop plays again, so the seam is as smooth as any other point.
void fold_loop(Samples& s, std::size_t length);

double peak_of(std::span<const float> s);

}  // namespace vetrik::sounds
