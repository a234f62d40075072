/*
 * Generates waves sample by sample and finishes whole buffers in place. Sine, Tone, Noise and
 * Filter carry state between calls, so each must be stepped once per sample, in order; the
 * envelope, bell and glide depend only on the time passed in.
 */
#include "tools/sounds/synth.h"

#include <algorithm>

namespace vetrik::sounds {

std::size_t samples_for(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * sample_rate));
}

// Note 69 is 440 Hz and 12 notes double the frequency, so 81 gives 880 Hz; fractional notes fall
// in between.
double midi_to_hz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

double envelope_gain(const Envelope& e, double t, double hold) {
  // This return also covers a zero release: t >= hold leaves here, so the division by e.release
  // below is never reached.
  if (t < 0.0 || t >= hold + e.release) return 0.0;
  const double attack = std::max(e.attack, min_attack);
  const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
  // The decay counts from the note's start, not from the end of the attack, so a short decay keeps
  // the peak below 1.
  const double level = e.decay > 0.0 ? e.sustain + (1.0 - e.sustain) * std::exp(-t / e.decay) : 1.0;
  const double fall = t < hold ? 1.0 : 0.5 + 0.5 * std::cos(std::numbers::pi * (t - hold) / e.release);
  return rise * level * fall;
}

Sine::Sine(double hz)
    : cos_step_(std::cos(two_pi * hz / sample_rate)), sin_step_(std::sin(two_pi * hz / sample_rate)) {}

double Sine::next() {
  const double value = im_;
  // The new real part waits in a local because the next line still needs the old re_.
  const double re = re_ * cos_step_ - im_ * sin_step_;
  im_ = re_ * sin_step_ + im_ * cos_step_;
  re_ = re;
  // Rounding slowly changes the vector's length; put it back on the unit circle now and then.
  if (++steps_ % 4096 == 0) {
    const double length = std::sqrt(re_ * re_ + im_ * im_);
    re_ /= length;
    im_ /= length;
  }
  return value;
}

Tone::Tone(std::span<const Partial> partials, double freq) {
  for (const Partial& p : partials) {
    const double f = freq * p.ratio;
    // The limit is 19845 Hz: ratio 4 on a 5000 Hz note gives 20000 Hz and is skipped.
    if (f >= 0.45 * sample_rate) continue;
    const double fade = p.decay > 0.0 ? std::exp(-1.0 / (p.decay * sample_rate)) : 1.0;
    voices_.push_back({Sine(f), p.amp, fade});
  }
}

double Tone::next() {
  double sum = 0.0;
  for (Voice& v : voices_) {
    sum += v.amp * v.sine.next();
    v.amp *= v.fade;
  }
  return sum;
}

double fm_bell_wave(const FmBell& bell, double freq, double t) {
  const double index = bell.index * std::exp(-t / bell.index_decay);
  return std::sin(two_pi * freq * t + index * std::sin(two_pi * freq * bell.ratio * t));
}

double glide_wave(double f0, double f1, double glide, double t) {
  const double ratio = f1 / f0;
  // Equal frequencies would make log_ratio zero and the closed form 0/0.
  if (glide <= 0.0 || std::abs(ratio - 1.0) < 1e-9) return std::sin(two_pi * f1 * t);
  const double log_ratio = std::log(ratio);
  const auto cycles_until = [&](double u) {
    // The integral of the gliding frequency from 0 to u: 220 to 440 Hz over one second passes 220
    // / ln 2, about 317.4 cycles.
    return f0 * glide * (std::pow(ratio, u / glide) - 1.0) / log_ratio;
  };
  const double cycles = t < glide ? cycles_until(t) : cycles_until(glide) + f1 * (t - glide);
  return std::sin(two_pi * cycles);
}

double Noise::next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits as a fraction in [0, 1), then spread to [-1, 1).
  return static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0;
}

Filter::Out Filter::process(double in, double cutoff, double q) {
  // The upper limit keeps the tangent's argument below pi/2, where it would blow up.
  const double fc = std::clamp(cutoff, 10.0, 0.45 * sample_rate);
  const double g = std::tan(std::numbers::pi * fc / sample_rate);
  const double k = 1.0 / q;
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = in - s2_;
  const double v1 = a1 * s1_ + a2 * v3;
  const double v2 = s2_ + a2 * s1_ + a3 * v3;
  // Each state becomes twice the new output minus its old value, the trapezoidal step, so both
  // outputs must be computed first.
  s1_ = 2.0 * v1 - s1_;
  s2_ = 2.0 * v2 - s2_;
  return {v2, v1, in - k * v1 - v2};
}

void remove_dc(Samples& s) {
  const double r = std::exp(-two_pi * 15.0 / sample_rate);
  double last_in = 0.0;
  double last_out = 0.0;
  for (float& x : s) {
    const double out = x - last_in + r * last_out;
    last_in = x;
    last_out = out;
    x = static_cast<float>(out);
  }
}

void normalise_peak(Samples& s, double peak) {
  const double current = peak_of(s);
  if (current <= 0.0) return;
  const double scale = peak / current;
  for (float& x : s) x = static_cast<float>(x * scale);
}

void fade_edges(Samples& s, double seconds) {
  // Capping at half the buffer keeps the two fades from overlapping in a short sound.
  const std::size_t n = std::min(samples_for(seconds), s.size() / 2);
  for (std::size_t i = 0; i < n; ++i) {
    const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
    s[i] = static_cast<float>(s[i] * g);
    s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * g);
  }
}

void fold_loop(Samples& s, std::size_t length) {
  if (length == 0) {
    s.clear();
    return;
  }
  // The modulo lets a tail longer than the loop wrap repeatedly: with length 4, sample 9 is added
  // to sample 1.
  for (std::size_t i = length; i < s.size(); ++i) s[i % length] += s[i];
  s.resize(length);
}

double peak_of(std::span<const float> s) {
  double peak = 0.0;
  for (const float x : s) peak = std::max(peak, static_cast<double>(std::abs(x)));
  return peak;
}

}  // namespace vetrik::sounds
