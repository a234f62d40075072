#include "tools/sounds/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vetrik::sounds {

namespace {

// -4 dBFS: a little under the -3 dBFS ceiling, so rounding never reaches it.
constexpr double music_peak = 0.63;
// How long past a loop's end notes are allowed to ring before they are folded back onto its start.
constexpr double ring_out = 4.0;

struct Note {
  double beat;
  double beats;
  double midi;
  double velocity;
};

struct Chord {
  double beat;
  double beats;
  std::array<double, 3> notes;
  double bass;
};

class Tempo {
 public:
  explicit Tempo(double bpm) : seconds_per_beat_(60.0 / bpm) {}
  double seconds(double beats) const { return beats * seconds_per_beat_; }

 private:
  double seconds_per_beat_;
};

// A soft tone (partials falling as 1/n^2), two slightly detuned copies per note so the chord
// breathes instead of standing still.
void add_pad(Samples& out, double start, double hold, const std::array<double, 3>& notes, double gain,
             const Envelope& env) {
  static constexpr std::array<Partial, 3> soft{{{.ratio = 1.0, .amp = 1.0, .decay = 0.0},
                                                {.ratio = 2.0, .amp = 0.25, .decay = 0.0},
                                                {.ratio = 3.0, .amp = 0.11, .decay = 0.0}}};
  std::vector<Tone> tones;
  for (const double midi : notes) {
    for (const double cents : {-5.0, 5.0}) tones.emplace_back(soft, midi_to_hz(midi + cents / 100.0));
  }
  add_note(out, start, hold, env, gain / 2.0, [&](double) {
    double sum = 0.0;
    for (Tone& t : tones) sum += t.next();
    return sum;
  });
}

// A struck wooden bar: the body, with the bar's characteristic fourth and tenth partials dying fast.
void add_marimba(Samples& out, double start, double hold, double midi, double gain, double release) {
  static constexpr std::array<Partial, 3> bar{{{.ratio = 1.0, .amp = 1.0, .decay = 0.0},
                                               {.ratio = 4.0, .amp = 0.25, .decay = 0.08},
                                               {.ratio = 10.0, .amp = 0.06, .decay = 0.025}}};
  const Envelope env{.attack = 0.006, .decay = 1.2, .sustain = 0.0, .release = release};
  add_note(out, start, hold, env, gain,
           [tone = Tone(bar, midi_to_hz(midi))](double) mutable { return tone.next(); });
}

// A small glassy bell: a bright strike that settles into a near-sine.
void add_celesta(Samples& out, double start, double hold, double midi, double gain, double decay) {
  static constexpr FmBell strike{.ratio = 1.0, .index = 1.0, .index_decay = 0.08};
  static constexpr std::array<Partial, 1> glass{{{.ratio = 4.0, .amp = 0.15, .decay = 0.1}}};
  const double f = midi_to_hz(midi);
  const Envelope env{.attack = 0.006, .decay = decay, .sustain = 0.0, .release = 0.3};
  add_note(out, start, hold, env, gain,
           [&, tone = Tone(glass, f)](double t) mutable { return fm_bell_wave(strike, f, t) + tone.next(); });
}

// A soft wooden flute: a near-sine with a little breath in its upper partials, and a slow vibrato that
// only sets in once the note has settled, so short notes stay plain.
void add_flute(Samples& out, double start, double hold, double midi, double gain) {
  const double f = midi_to_hz(midi);
  const Envelope env{.attack = 0.05, .decay = 0.8, .sustain = 0.4, .release = 0.3};
  add_note(out, start, hold, env, gain, [f, phase = 0.0](double t) mutable {
    const double depth = 0.004 * std::min(1.0, std::max(0.0, (t - 0.25) / 0.4));
    phase += f * (1.0 + depth * std::sin(two_pi * 5.0 * t)) / sample_rate;
    const double p = two_pi * phase;
    return std::sin(p) + 0.12 * std::sin(2.0 * p) + 0.04 * std::sin(3.0 * p);
  });
}

// A soft plucked string: the upper partials die well before the body, so a note starts bright and
// settles into a round hum.
void add_pluck(Samples& out, double start, double hold, double midi, double gain, double release) {
  static constexpr std::array<Partial, 4> string{{{.ratio = 1.0, .amp = 1.0, .decay = 0.9},
                                                  {.ratio = 2.0, .amp = 0.45, .decay = 0.35},
                                                  {.ratio = 3.0, .amp = 0.2, .decay = 0.18},
                                                  {.ratio = 4.0, .amp = 0.1, .decay = 0.1}}};
  const Envelope env{.attack = 0.005, .decay = 1.6, .sustain = 0.0, .release = release};
  add_note(out, start, hold, env, gain,
           [tone = Tone(string, midi_to_hz(midi))](double) mutable { return tone.next(); });
}

void add_bass(Samples& out, double start, double hold, double midi, double gain, const Envelope& env) {
  static constexpr std::array<Partial, 3> round{{{.ratio = 1.0, .amp = 1.0, .decay = 0.0},
                                                 {.ratio = 2.0, .amp = 0.3, .decay = 0.0},
                                                 {.ratio = 3.0, .amp = 0.08, .decay = 0.0}}};
  add_note(out, start, hold, env, gain,
           [tone = Tone(round, midi_to_hz(midi))](double) mutable { return tone.next(); });
}

// Renders past the loop's end, then folds the ring-out onto the start (see fold_loop).
Samples loop_buffer(const Tempo& tempo, double beats) {
  return Samples(samples_for(tempo.seconds(beats) + ring_out));
}

Samples finish_loop(Samples mix, const Tempo& tempo, double beats) {
  remove_dc(mix);
  fold_loop(mix, samples_for(tempo.seconds(beats)));
  normalise_peak(mix, music_peak);
  return mix;
}

// Each tune ends on a chord that has faded out before the loop's end, so its first note enters
// from silence each time round.
constexpr std::array<Chord, 9> title_chords{{{0, 4, {53, 57, 60}, 41},    // F
                                             {4, 4, {53, 57, 62}, 38},    // Dm
                                             {8, 4, {53, 58, 62}, 46},    // Bb
                                             {12, 4, {52, 55, 60}, 48},   // C
                                             {16, 4, {53, 57, 60}, 41},   // F
                                             {20, 4, {52, 57, 60}, 45},   // Am
                                             {24, 2, {53, 58, 62}, 46},   // Bb
                                             {26, 2, {52, 55, 60}, 48},   // C
                                             {28, 2, {53, 57, 60}, 41}}};  // F, let ring

constexpr std::array<Note, 23> title_melody{{
    {0, 1, 69, 0.8},    {1, 1, 72, 0.7},    {2, 2, 77, 0.85},                         // bar 1
    {4, 1, 76, 0.8},    {5, 1, 74, 0.7},    {6, 2, 69, 0.75},                         // bar 2
    {8, 1, 70, 0.8},    {9, 1, 74, 0.7},    {10, 1.5, 77, 0.85},{11.5, 0.5, 76, 0.6}, // bar 3
    {12, 2, 76, 0.8},   {14, 2, 72, 0.7},                                             // bar 4
    {16, 1, 69, 0.8},   {17, 1, 72, 0.7},   {18, 2, 81, 0.85},                        // bar 5
    {20, 1, 79, 0.8},   {21, 1, 76, 0.7},   {22, 2, 72, 0.75},                        // bar 6
    {24, 1, 74, 0.8},   {25, 1, 77, 0.7},   {26, 1, 79, 0.8},   {27, 1, 76, 0.7},     // bar 7
    {28, 3, 77, 0.85},                                                                // bar 8
}};

constexpr std::array<Chord, 16> level1_chords{{{0, 3, {55, 59, 62}, 43},    // G
                                               {3, 3, {55, 59, 64}, 40},    // Em
                                               {6, 3, {55, 60, 64}, 48},    // C
                                               {9, 3, {54, 57, 62}, 50},    // D
                                               {12, 3, {55, 59, 62}, 43},   // G
                                               {15, 3, {54, 59, 62}, 47},   // Bm
                                               {18, 3, {55, 60, 64}, 48},   // C
                                               {21, 3, {54, 57, 62}, 50},   // D
                                               {24, 3, {55, 59, 64}, 40},   // Em
                                               {27, 3, {55, 60, 64}, 48},   // C
                                               {30, 3, {55, 59, 62}, 43},   // G
                                               {33, 3, {57, 60, 64}, 45},   // Am
                                               {36, 3, {55, 60, 64}, 48},   // C
                                               {39, 3, {54, 57, 62}, 50},   // D
                                               {42, 3, {55, 59, 62}, 43},   // G
                                               {45, 1.5, {55, 59, 62}, 43}}};  // G, let ring

constexpr std::array<Note, 45> level1_melody{{
    {0, 1, 74, 0.8},    {1, 1, 79, 0.65},   {2, 1, 83, 0.65},                         // G
    {3, 2, 81, 0.8},    {5, 1, 79, 0.65},                                             // Em
    {6, 1, 76, 0.8},    {7, 1, 79, 0.65},   {8, 1, 84, 0.65},                         // C
    {9, 2, 83, 0.8},    {11, 1, 81, 0.65},                                            // D
    {12, 1, 74, 0.8},   {13, 1, 79, 0.65},  {14, 1, 83, 0.65},                        // G
    {15, 2, 86, 0.8},   {17, 1, 83, 0.65},                                            // Bm
    {18, 1, 84, 0.8},   {19, 0.5, 83, 0.65},{19.5, 0.5, 81, 0.65},{20, 1, 79, 0.65},  // C
    {21, 2, 81, 0.8},   {23, 1, 78, 0.65},                                            // D
    {24, 1, 79, 0.8},   {25, 1, 83, 0.65},  {26, 1, 88, 0.65},                        // Em
    {27, 1, 86, 0.8},   {28, 1, 84, 0.65},  {29, 1, 79, 0.65},                        // C
    {30, 1, 83, 0.8},   {31, 1, 86, 0.65},  {32, 1, 91, 0.65},                        // G
    {33, 2, 88, 0.8},   {35, 1, 84, 0.65},                                            // Am
    {36, 1, 84, 0.8},   {37, 1, 83, 0.65},  {38, 1, 81, 0.65},                        // C
    {39, 1, 78, 0.8},   {40, 1, 81, 0.65},  {41, 1, 86, 0.65},                        // D
    {42, 2, 83, 0.8},   {44, 1, 81, 0.65},                                            // G
    {45, 1.5, 79, 0.8},                                                               // G, let ring
}};

constexpr std::array<Chord, 10> level2_chords{{{0, 4, {50, 54, 57}, 38},    // D
                                               {4, 4, {50, 54, 59}, 47},    // Bm
                                               {8, 4, {50, 55, 59}, 43},    // G
                                               {12, 4, {49, 52, 57}, 45},   // A
                                               {16, 4, {50, 54, 57}, 38},   // D
                                               {20, 4, {49, 54, 57}, 42},   // F#m
                                               {24, 4, {50, 55, 59}, 43},   // G
                                               {28, 4, {52, 55, 59}, 40},   // Em
                                               {32, 4, {49, 52, 57}, 45},   // A
                                               {36, 2, {50, 54, 57}, 38}}};  // D, let ring

constexpr std::array<Note, 33> level2_melody{{
    {0, 1, 74, 0.8},    {1, 1, 78, 0.7},    {2, 2, 81, 0.85},                         // D
    {4, 1, 83, 0.8},    {5, 1, 81, 0.7},    {6, 2, 78, 0.75},                         // Bm
    {8, 1, 79, 0.8},    {9, 1, 83, 0.7},    {10, 1.5, 86, 0.85},{11.5, 0.5, 85, 0.6}, // G
    {12, 2, 81, 0.8},   {14, 2, 76, 0.7},                                             // A
    {16, 1, 74, 0.8},   {17, 1, 78, 0.7},   {18, 1, 81, 0.7},   {19, 1, 86, 0.8},     // D
    {20, 1.5, 85, 0.8}, {21.5, 0.5, 81, 0.6},{22, 2, 78, 0.75},                       // F#m
    {24, 1, 79, 0.8},   {25, 1, 83, 0.7},   {26, 1, 86, 0.8},   {27, 1, 83, 0.7},     // G
    {28, 1, 79, 0.8},   {29, 1, 76, 0.7},   {30, 2, 83, 0.8},                         // Em
    {32, 1, 81, 0.8},   {33, 1, 85, 0.7},   {34, 1, 88, 0.8},   {35, 1, 85, 0.7},     // A
    {36, 3, 86, 0.85},                                                                // D, let ring
}};

constexpr std::array<Chord, 12> level3_chords{{{0, 4, {57, 61, 64}, 45},    // A
                                               {4, 4, {56, 59, 64}, 40},    // E
                                               {8, 4, {57, 61, 66}, 42},    // F#m
                                               {12, 4, {57, 62, 66}, 38},   // D
                                               {16, 4, {57, 61, 64}, 45},   // A
                                               {20, 4, {56, 61, 64}, 49},   // C#m
                                               {24, 4, {57, 62, 66}, 50},   // D
                                               {28, 4, {56, 59, 64}, 52},   // E
                                               {32, 4, {57, 61, 66}, 42},   // F#m
                                               {36, 4, {57, 62, 66}, 38},   // D
                                               {40, 4, {56, 59, 64}, 40},   // E
                                               {44, 2, {57, 61, 64}, 45}}};  // A, let ring

constexpr std::array<Note, 41> level3_melody{{
    {0, 1, 76, 0.8},    {1, 1, 73, 0.7},    {2, 1.5, 76, 0.8},  {3.5, 0.5, 78, 0.6},  // A
    {4, 2, 76, 0.8},    {6, 1, 71, 0.7},    {7, 1, 73, 0.7},                          // E
    {8, 1, 73, 0.8},    {9, 1, 78, 0.7},    {10, 1.5, 81, 0.85},{11.5, 0.5, 80, 0.6}, // F#m
    {12, 2, 78, 0.8},   {14, 1, 74, 0.7},   {15, 1, 76, 0.7},                         // D
    {16, 1, 69, 0.8},   {17, 1, 73, 0.7},   {18, 1, 76, 0.7},   {19, 1, 81, 0.8},     // A
    {20, 2, 80, 0.8},   {22, 2, 76, 0.7},                                             // C#m
    {24, 1, 78, 0.8},   {25, 1, 76, 0.7},   {26, 1, 74, 0.7},   {27, 1, 78, 0.75},    // D
    {28, 2, 76, 0.8},   {30, 1, 68, 0.65},  {31, 1, 71, 0.7},                         // E
    {32, 1.5, 73, 0.8}, {33.5, 0.5, 71, 0.6},{34, 1, 73, 0.7},  {35, 1, 78, 0.75},    // F#m
    {36, 2, 81, 0.85},  {38, 1, 78, 0.7},   {39, 1, 74, 0.7},                         // D
    {40, 1, 76, 0.8},   {41, 1, 80, 0.7},   {42, 1.5, 83, 0.85},{43.5, 0.5, 80, 0.6}, // E
    {44, 2.5, 81, 0.85},                                                              // A, let ring
}};

constexpr std::array<Chord, 12> level4_chords{{{0, 4, {55, 60, 64}, 48},    // C
                                               {4, 4, {57, 60, 64}, 45},    // Am
                                               {8, 4, {57, 60, 65}, 41},    // F
                                               {12, 4, {55, 59, 62}, 43},   // G
                                               {16, 4, {55, 60, 64}, 48},   // C
                                               {20, 4, {55, 59, 64}, 40},   // Em
                                               {24, 4, {57, 60, 65}, 41},   // F
                                               {28, 4, {55, 59, 62}, 43},   // G
                                               {32, 4, {57, 60, 64}, 45},   // Am
                                               {36, 4, {57, 60, 65}, 41},   // F
                                               {40, 4, {55, 59, 62}, 43},   // G
                                               {44, 2, {55, 60, 64}, 48}}};  // C, let ring

constexpr std::array<Note, 39> level4_melody{{
    {0, 1, 72, 0.8},    {1, 1, 76, 0.7},    {2, 1.5, 79, 0.85}, {3.5, 0.5, 77, 0.6},  // C
    {4, 2, 76, 0.8},    {6, 1, 72, 0.7},    {7, 1, 74, 0.7},                          // Am
    {8, 1, 77, 0.8},    {9, 1, 81, 0.7},    {10, 1.5, 84, 0.85},{11.5, 0.5, 81, 0.6}, // F
    {12, 3, 79, 0.8},   {15, 1, 74, 0.65},                                            // G
    {16, 1, 76, 0.8},   {17, 1, 79, 0.7},   {18, 1, 84, 0.8},   {19, 1, 83, 0.7},     // C
    {20, 2, 83, 0.8},   {22, 1, 79, 0.7},   {23, 1, 76, 0.7},                         // Em
    {24, 1, 77, 0.8},   {25, 1, 76, 0.7},   {26, 1, 77, 0.7},   {27, 1, 81, 0.75},    // F
    {28, 2, 79, 0.8},   {30, 1, 74, 0.7},   {31, 1, 71, 0.65},                        // G
    {32, 1, 72, 0.8},   {33, 1, 76, 0.7},   {34, 1.5, 81, 0.85},{35.5, 0.5, 79, 0.6}, // Am
    {36, 2, 77, 0.8},   {38, 1, 81, 0.7},   {39, 1, 77, 0.7},                         // F
    {40, 1, 79, 0.8},   {41, 1, 83, 0.7},   {42, 1, 86, 0.85},  {43, 1, 83, 0.7},     // G
    {44, 2.5, 84, 0.85},                                                              // C, let ring
}};

}  // namespace

Samples render_title_music() {
  const Tempo tempo(60.0);
  constexpr double beats = 32.0;
  Samples mix = loop_buffer(tempo, beats);
  const Envelope pad_env{.attack = 0.6, .decay = 0.0, .sustain = 1.0, .release = 1.5};
  const Envelope bass_env{.attack = 0.03, .decay = 1.5, .sustain = 0.4, .release = 0.6};
  for (const Chord& c : title_chords) {
    const double start = tempo.seconds(c.beat);
    add_pad(mix, start, tempo.seconds(c.beats), c.notes, 0.10, pad_env);
    add_bass(mix, start, tempo.seconds(c.beats), c.bass, 0.22, bass_env);
  }
  for (const Note& n : title_melody) {
    add_marimba(mix, tempo.seconds(n.beat), tempo.seconds(n.beats), n.midi, 0.45 * n.velocity, 0.35);
  }
  return finish_loop(std::move(mix), tempo, beats);
}

Samples render_level1_music() {
  const Tempo tempo(90.0);
  constexpr double beats = 48.0;
  Samples mix = loop_buffer(tempo, beats);
  const Envelope pad_env{.attack = 0.4, .decay = 0.0, .sustain = 1.0, .release = 0.9};
  const Envelope bass_env{.attack = 0.01, .decay = 0.5, .sustain = 0.0, .release = 0.3};
  for (std::size_t i = 0; i < level1_chords.size(); ++i) {
    const Chord& c = level1_chords[i];
    const double start = tempo.seconds(c.beat);
    const bool last = i + 1 == level1_chords.size();
    // An airy pad under the waltz: "oom" from the bass, "pah pah" from plucked chords.
    add_pad(mix, start, tempo.seconds(c.beats), c.notes, 0.05, pad_env);
    add_bass(mix, start, last ? 1.0 : 1.2, c.bass, 0.25, bass_env);
    if (!last) {
      for (const double beat : {1.0, 2.0}) {
        for (const double midi : c.notes) {
          add_marimba(mix, tempo.seconds(c.beat + beat), 0.3, midi, 0.07, 0.2);
        }
      }
    }
    // Snow glinting: a faint high bell late in every other bar, three octaves over the chord's top.
    if (i % 2 == 1 && !last) add_celesta(mix, tempo.seconds(c.beat + 2.5), 0.3, c.notes[2] + 36.0, 0.06, 0.3);
  }
  for (const Note& n : level1_melody) {
    add_celesta(mix, tempo.seconds(n.beat), tempo.seconds(n.beats), n.midi, 0.5 * n.velocity, 0.6);
  }
  return finish_loop(std::move(mix), tempo, beats);
}

Samples render_level2_music() {
  const Tempo tempo(75.0);
  constexpr double beats = 40.0;
  Samples mix = loop_buffer(tempo, beats);
  const Envelope pad_env{.attack = 0.5, .decay = 0.0, .sustain = 1.0, .release = 1.2};
  const Envelope bass_env{.attack = 0.02, .decay = 1.2, .sustain = 0.3, .release = 0.5};
  for (std::size_t i = 0; i < level2_chords.size(); ++i) {
    const Chord& c = level2_chords[i];
    const double start = tempo.seconds(c.beat);
    add_pad(mix, start, tempo.seconds(c.beats), c.notes, 0.08, pad_env);
    add_bass(mix, start, tempo.seconds(c.beats), c.bass, 0.2, bass_env);
    // Bubbles rising: two faint high bells at the end of every other bar, the second a fifth higher.
    if (i % 2 == 1) {
      add_celesta(mix, tempo.seconds(c.beat + 3.0), 0.2, c.notes[1] + 36.0, 0.05, 0.25);
      add_celesta(mix, tempo.seconds(c.beat + 3.5), 0.2, c.notes[1] + 43.0, 0.05, 0.25);
    }
  }
  for (const Note& n : level2_melody) {
    add_marimba(mix, tempo.seconds(n.beat), tempo.seconds(n.beats), n.midi, 0.45 * n.velocity, 0.35);
  }
  return finish_loop(std::move(mix), tempo, beats);
}

Samples render_level3_music() {
  const Tempo tempo(90.0);
  constexpr double beats = 48.0;
  Samples mix = loop_buffer(tempo, beats);
  const Envelope pad_env{.attack = 0.5, .decay = 0.0, .sustain = 1.0, .release = 1.0};
  const Envelope bass_env{.attack = 0.02, .decay = 0.6, .sustain = 0.2, .release = 0.3};
  for (std::size_t i = 0; i < level3_chords.size(); ++i) {
    const Chord& c = level3_chords[i];
    const double start = tempo.seconds(c.beat);
    const bool last = i + 1 == level3_chords.size();
    add_pad(mix, start, tempo.seconds(c.beats), c.notes, 0.05, pad_env);
    // The steady pulse of the journey: the bass on the first and third beats (root, then fifth), and
    // soft wooden eighths climbing and falling through the chord, the first of each beat a little
    // louder.
    add_bass(mix, start, tempo.seconds(1.5), c.bass, 0.16, bass_env);
    if (last) continue;
    add_bass(mix, tempo.seconds(c.beat + 2.0), tempo.seconds(1.5), c.bass + 7.0, 0.12, bass_env);
    static constexpr std::array<std::size_t, 8> climb{0, 1, 2, 1, 0, 1, 2, 1};
    for (std::size_t k = 0; k < climb.size(); ++k) {
      const double gain = k % 2 == 0 ? 0.055 : 0.04;
      add_marimba(mix, tempo.seconds(c.beat + 0.5 * static_cast<double>(k)), 0.2, c.notes[climb[k]], gain, 0.15);
    }
    // A far signal: one faint high bell late in every other bar, two octaves over the chord's top.
    if (i % 2 == 1) add_celesta(mix, tempo.seconds(c.beat + 3.5), 0.2, c.notes[2] + 24.0, 0.05, 0.3);
  }
  // Each flute note let go a little early: a breath before the next.
  for (const Note& n : level3_melody) {
    add_flute(mix, tempo.seconds(n.beat), tempo.seconds(n.beats) * 0.92, n.midi, 0.3 * n.velocity);
  }
  return finish_loop(std::move(mix), tempo, beats);
}

Samples render_level4_music() {
  const Tempo tempo(96.0);
  constexpr double beats = 48.0;
  Samples mix = loop_buffer(tempo, beats);
  const Envelope pad_env{.attack = 0.6, .decay = 0.0, .sustain = 1.0, .release = 1.0};
  const Envelope bass_env{.attack = 0.02, .decay = 0.7, .sustain = 0.2, .release = 0.3};
  for (std::size_t i = 0; i < level4_chords.size(); ++i) {
    const Chord& c = level4_chords[i];
    const double start = tempo.seconds(c.beat);
    const bool last = i + 1 == level4_chords.size();
    add_pad(mix, start, tempo.seconds(c.beats), c.notes, 0.05, pad_env);
    // An easy ride down the road: the bass on the first and third beats (root, then fifth), and the
    // chord plucked softly on the second and fourth.
    add_bass(mix, start, tempo.seconds(1.5), c.bass, 0.16, bass_env);
    if (last) continue;
    add_bass(mix, tempo.seconds(c.beat + 2.0), tempo.seconds(1.5), c.bass + 7.0, 0.12, bass_env);
    for (const double beat : {1.0, 3.0}) {
      for (std::size_t k = 0; k < c.notes.size(); ++k) {
        // A strum, not a block: each string a hair after the one below.
        add_pluck(mix, tempo.seconds(c.beat + beat) + 0.012 * static_cast<double>(k), 0.25, c.notes[k], 0.035, 0.2);
      }
    }
    // The pump's little bell: two faint high notes at the end of every fourth bar, a third apart.
    if (i % 4 == 3) {
      add_celesta(mix, tempo.seconds(c.beat + 3.0), 0.2, c.notes[1] + 24.0, 0.045, 0.3);
      add_celesta(mix, tempo.seconds(c.beat + 3.5), 0.2, c.notes[1] + 28.0, 0.045, 0.3);
    }
  }
  for (const Note& n : level4_melody) {
    add_pluck(mix, tempo.seconds(n.beat), tempo.seconds(n.beats), n.midi, 0.4 * n.velocity, 0.35);
  }
  return finish_loop(std::move(mix), tempo, beats);
}

}  // namespace vetrik::sounds
