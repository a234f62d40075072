// The building blocks: envelopes without steps, oscillators that do not drift, the loop fold.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/sounds/synth.h"

namespace vetrik::sounds {
namespace {

struct EnvelopeCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // differ from case to case.
  const char* what;
  Envelope env;
  double hold;
};

class Envelopes : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(Envelopes, RiseAndFallWithoutSteps) {
  const Envelope& e = GetParam().env;
  const double hold = GetParam().hold;
  // The release starts when the hold ends, so the gain must be exactly zero from hold + release
  // onward, as it is at and before time 0.
  const double end = hold + e.release;
  EXPECT_EQ(envelope_gain(e, 0.0, hold), 0.0);
  EXPECT_EQ(envelope_gain(e, end, hold), 0.0);
  EXPECT_EQ(envelope_gain(e, end + 1.0, hold), 0.0);
  EXPECT_EQ(envelope_gain(e, -0.001, hold), 0.0);
  // However short the attack asked for, the first millisecond stays well under full level.
  EXPECT_LT(envelope_gain(e, 0.001, hold), 0.1);
  // Starting from silence makes the very first sample count as a step too.
  double last = 0.0;
  double biggest_step = 0.0;
  for (double t = 0.0; t <= end; t += 1.0 / sample_rate) {
    const double g = envelope_gain(e, t, hold);
    EXPECT_GE(g, 0.0);
    EXPECT_LE(g, 1.0);
    biggest_step = std::max(biggest_step, std::abs(g - last));
    last = g;
  }
  // No steeper than the steepest point of the shortest rise allowed (a raised cosine over 5 ms).
  const double steepest = std::numbers::pi / (2.0 * min_attack * sample_rate);
  EXPECT_LE(biggest_step, steepest + 1e-9) << "a step this size clicks";
}

// "let_go_rising" ends its hold at 0.1 s of a 0.3 s attack, so the release has to start from the
// level reached so far; starting from the sustain level would show as a large step.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Envelopes,
    ::testing::Values(
        EnvelopeCase{"no_attack_asked", {.attack = 0.0, .decay = 0.0, .sustain = 0.0, .release = 0.02}, 0.05},
        EnvelopeCase{"decaying", {.attack = 0.01, .decay = 0.05, .sustain = 0.2, .release = 0.1}, 0.3},
        EnvelopeCase{"let_go_rising", {.attack = 0.3, .decay = 0.0, .sustain = 1.0, .release = 0.4}, 0.1},
        EnvelopeCase{"slow_pad", {.attack = 0.6, .decay = 0.0, .sustain = 1.0, .release = 1.5}, 4.0}),
    [](const ::testing::TestParamInfo<EnvelopeCase>& i) { return std::string(i.param.what); });

TEST(Envelope, DecaysTowardItsSustainLevel) {
  const Envelope e{.attack = 0.01, .decay = 0.1, .sustain = 0.25, .release = 0.1};
  // Decay is a time constant counted from the start of the note, not from the end of the attack:
  // at 0.1 s the fall is exp(-1), giving 0.526, where counting from 0.01 s would give 0.555.
  EXPECT_NEAR(envelope_gain(e, 0.1, 10.0), 0.25 + 0.75 * std::exp(-1.0), 1e-9);
  EXPECT_NEAR(envelope_gain(e, 5.0, 10.0), 0.25, 1e-6);
}

TEST(Sine, StaysOnTheTrueSineForAWholeTrack) {
  for (const double hz : {41.2, 440.0, 3951.1}) {
    Sine sine(hz);
    double worst = 0.0;
    for (std::size_t n = 0; n < samples_for(34.0); ++n) {
      // Worked out afresh from the sample number, so rounding that builds up inside the oscillator
      // over 34 seconds shows as a difference.
      const double want = std::sin(two_pi * hz * static_cast<double>(n) / sample_rate);
      worst = std::max(worst, std::abs(sine.next() - want));
    }
    EXPECT_LT(worst, 1e-6) << hz << " Hz";
  }
}

TEST(Tone, SumsItsPartialsAndLeavesOutThoseTooHighToStore) {
  // A decay of 0 means the partial holds its level; otherwise it is the time in seconds to fall to
  // 1/e. The third partial would sit at 50 x 440 = 22000 Hz and is missing from the expected sum
  // below.
  const std::vector<Partial> partials{{.ratio = 1.0, .amp = 1.0, .decay = 0.0},
                                      {.ratio = 3.0, .amp = 0.5, .decay = 0.01},
                                      {.ratio = 50.0, .amp = 1.0, .decay = 0.0}};  // 22 kHz: left out
  Tone tone(partials, 440.0);
  double worst = 0.0;
  for (std::size_t n = 0; n < samples_for(0.1); ++n) {
    const double t = static_cast<double>(n) / sample_rate;
    const double want =
        std::sin(two_pi * 440.0 * t) + 0.5 * std::exp(-t / 0.01) * std::sin(two_pi * 1320.0 * t);
    worst = std::max(worst, std::abs(tone.next() - want));
  }
  EXPECT_LT(worst, 1e-6);
}

TEST(GlideWave, MovesBetweenItsPitchesWithoutAJump) {
  // Crossings of zero upward, one per cycle, give the pitch at each point.
  std::vector<double> crossings;
  double last = 0.0;
  for (std::size_t n = 0; n < samples_for(0.2); ++n) {
    const double t = static_cast<double>(n) / sample_rate;
    const double v = glide_wave(800.0, 400.0, 0.1, t);
    if (last < 0.0 && v >= 0.0) crossings.push_back(t);
    // Two neighbouring samples of a sine at f Hz differ by at most 2 sin(pi f / sample_rate), and
    // 800 Hz is the highest pitch of the glide. A jump in phase would exceed this.
    EXPECT_LT(std::abs(v - last), 2.0 * std::sin(std::numbers::pi * 800.0 / sample_rate) + 1e-9);
    last = v;
  }
  ASSERT_GT(crossings.size(), 10u);
  // Crossings are known only to the nearest sample and the pitch is already falling in the first
  // cycle, so the start gets the wider tolerance. The last cycles come well after the 0.1 s glide,
  // at a steady 400 Hz.
  EXPECT_NEAR(1.0 / (crossings[1] - crossings[0]), 800.0, 40.0);
  EXPECT_NEAR(1.0 / (crossings.back() - crossings[crossings.size() - 2]), 400.0, 10.0);
}

TEST(AddNote, CallsTheWaveOncePerSampleInOrderAndKeepsInsideTheBuffer) {
  Samples out(100, 0.0f);
  std::vector<double> times;
  const Envelope env{.attack = 0.005, .decay = 0.0, .sustain = 1.0, .release = 0.001};
  // Starts 20 samples before the buffer and would run long past its end.
  add_note(out, -20.0 / sample_rate, 1.0, env, 1.0, [&](double t) {
    times.push_back(t);
    return 1.0;
  });
  // 20 calls before the buffer and 100 inside it. The early ones are made although nothing is
  // stored, because a wave that keeps state, such as Sine, must advance to the right phase; the
  // calls stop where the buffer ends.
  ASSERT_EQ(times.size(), 120u);
  for (std::size_t i = 0; i < times.size(); ++i) {
    EXPECT_DOUBLE_EQ(times[i], static_cast<double>(i) / sample_rate);
  }
  EXPECT_FLOAT_EQ(out[0], static_cast<float>(envelope_gain(env, 20.0 / sample_rate, 1.0)));
  EXPECT_GT(out[99], out[0]);
}

TEST(FoldLoop, AddsTheRingOutOntoTheStart) {
  Samples s{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Sample i lands on i mod 4, so a ring-out longer than the loop wraps more than once: 9 and 10
  // reach the first two places on their second turn. The buffer is cut to the loop's length.
  fold_loop(s, 4);
  EXPECT_EQ(s, (Samples{1 + 5 + 9, 2 + 6 + 10, 3 + 7, 4 + 8}));
}

TEST(Finishing, RemovesDcScalesToThePeakAndFadesTheEdges) {
  Samples s(samples_for(0.5));
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] = static_cast<float>(0.3 + 0.2 * std::sin(two_pi * 200.0 * static_cast<double>(i) / sample_rate));
  }
  remove_dc(s);
  double late_sum = 0.0;  // once the filter has settled
  // The second half spans 0.25 s, 50 whole cycles of 200 Hz, so the sine itself sums to nothing
  // and what remains is offset.
  for (std::size_t i = s.size() / 2; i < s.size(); ++i) late_sum += s[i];
  EXPECT_LT(std::abs(late_sum / static_cast<double>(s.size() / 2)), 1e-3);
  normalise_peak(s, 0.5);
  EXPECT_NEAR(peak_of(s), 0.5, 1e-6);
  fade_edges(s, 0.01);
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_NEAR(s.back(), 0.0f, 1e-3);

  // Silence has a peak of 0 to scale from, and must come out as silence rather than as the result
  // of a division by zero.
  Samples silence(10, 0.0f);
  normalise_peak(silence, 0.5);
  EXPECT_EQ(peak_of(silence), 0.0);
}

TEST(Noise, IsRepeatableAndSpreadEvenlyOverMinusOneToOne) {
  Noise a(7);
  Noise b(7);
  Noise other(8);
  double sum = 0.0;
  double low = 1.0;
  double high = -1.0;
  int same_as_other = 0;
  constexpr int n = 100000;
  for (int i = 0; i < n; ++i) {
    const double v = a.next();
    EXPECT_EQ(v, b.next());
    if (v == other.next()) ++same_as_other;
    sum += v;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // The range is half open: -1 may occur, 1 may not. With 100000 even draws the mean strays by
  // about 0.002, so 0.01 leaves ample room.
  EXPECT_GE(low, -1.0);
  EXPECT_LT(high, 1.0);
  EXPECT_LT(low, -0.999);
  EXPECT_GT(high, 0.999);
  EXPECT_LT(std::abs(sum / n), 0.01);
  EXPECT_EQ(same_as_other, 0);
}

TEST(Filter, PassesWhatItShouldAndStopsTheRest) {
  // Steady-state level of a sine through each output, well below and well above the cutoff.
  const auto level = [](double hz, auto pick) {
    // A new filter for each measurement, so nothing rings on from the last one; the first half of
    // the 0.2 s is skipped while it settles.
    Filter f;
    double p = 0.0;
    for (std::size_t n = 0; n < samples_for(0.2); ++n) {
      const double in = std::sin(two_pi * hz * static_cast<double>(n) / sample_rate);
      const double out = pick(f.process(in, 1000.0, 0.7));
      if (n > samples_for(0.1)) p = std::max(p, std::abs(out));
    }
    return p;
  };
  const auto low = [](const Filter::Out& o) { return o.low; };
  const auto high = [](const Filter::Out& o) { return o.high; };
  EXPECT_NEAR(level(100.0, low), 1.0, 0.02);
  // Ten times past the cutoff a single-pole filter would still let about 0.1 through, so this
  // bound asks for a steeper slope.
  EXPECT_LT(level(10000.0, low), 0.02);
  EXPECT_NEAR(level(10000.0, high), 1.0, 0.02);
  EXPECT_LT(level(100.0, high), 0.02);
}

}  // namespace
}  // namespace vetrik::sounds
