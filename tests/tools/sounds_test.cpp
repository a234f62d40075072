// The finished sounds, as they will be stored: their lengths, levels, edges and loop seams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "tests/tools/rendered_sounds.h"
#include "tools/sounds/wav_file.h"

namespace vetrik::sounds {
namespace {

struct Intended {
  const char* name;
  double seconds;
  double tolerance;  // seconds either way
};

// What the game asks of each sound.
constexpr Intended intended[] = {
    {"press.wav", 0.080, 0.015},  {"release.wav", 0.070, 0.015}, {"right.wav", 0.450, 0.07},
    {"wrong.wav", 0.400, 0.06},   {"star.wav", 0.600, 0.09},     {"win.wav", 0.900, 0.12},
    {"page.wav", 0.300, 0.05},
    {"whoosh.wav", 0.700, 0.1},   {"locked.wav", 0.280, 0.05},   {"music_title.wav", 32.0, 2.0},
    {"music_level1.wav", 32.0, 2.0}, {"music_level2.wav", 32.0, 2.0}, {"music_level3.wav", 32.0, 2.0},
    {"music_level4.wav", 30.0, 2.0},
};

double db(double level) { return 20.0 * std::log10(level); }

// The samples as the file holds them, back in [-1, 1].
std::vector<double> stored(const Samples& s) {
  std::vector<double> out;
  for (const std::int16_t v : to_pcm16(s)) out.push_back(v / 32767.0);
  return out;
}

double peak(const std::vector<double>& x, std::size_t from, std::size_t to) {
  double p = 0.0;
  for (std::size_t i = from; i < to && i < x.size(); ++i) p = std::max(p, std::abs(x[i]));
  return p;
}

double rms(const std::vector<double>& x, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += x[i] * x[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// The loudest 50 ms: what a listener notices as "loud", whatever the sound's length.
double loudest_rms(const std::vector<double>& x) {
  const std::size_t w = std::min<std::size_t>(samples_for(0.05), x.size());
  double best = 0.0;
  for (std::size_t i = 0; i + w <= x.size(); i += w / 4) best = std::max(best, rms(x, i, i + w));
  return best;
}

// A frequency typical of the sound's energy, from how much it changes sample to sample: a sine of
// f Hz gives exactly f. High values mean hiss or shrillness.
double typical_frequency(const std::vector<double>& x) {
  double level = 0.0;
  double change = 0.0;
  for (std::size_t i = 1; i < x.size(); ++i) {
    level += x[i] * x[i];
    change += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
  }
  const double ratio = std::min(2.0, std::sqrt(change / level));
  return sample_rate / std::numbers::pi * std::asin(ratio / 2.0);
}

bool loops(const std::string& name) {
  const SoundInfo* s = find_sound(name);
  return s && s->loops;
}

class EachSound : public ::testing::TestWithParam<Intended> {
 protected:
  const std::vector<double>& x() {
    static std::map<std::string, std::vector<double>> cache;
    const std::string name = GetParam().name;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, stored(test::rendered(name))).first;
    return it->second;
  }
};

TEST_P(EachSound, HasItsIntendedLength) {
  const double seconds = static_cast<double>(x().size()) / sample_rate;
  EXPECT_NEAR(seconds, GetParam().seconds, GetParam().tolerance);
}

TEST_P(EachSound, StaysUnderTheCeilingAtItsLevel) {
  const double p = peak(x(), 0, x().size());
  EXPECT_LE(p, 0.71) << "clips or nearly: " << db(p) << " dBFS";
  if (loops(GetParam().name)) {
    EXPECT_GE(db(p), -6.0) << "music too quiet";
  } else {
    EXPECT_NEAR(db(p), -6.5, 1.5) << "effects peak near -6 dBFS";
    EXPECT_LE(db(loudest_rms(x())), -8.0) << "too loud for a soft effect";
  }
  EXPECT_GE(db(rms(x(), 0, x().size())), -35.0) << "nearly silent";
}

TEST_P(EachSound, HasNoDcOffset) {
  double sum = 0.0;
  for (const double v : x()) sum += v;
  EXPECT_LT(std::abs(sum / static_cast<double>(x().size())), 0.002);
}

TEST_P(EachSound, IsNeitherHissyNorShrill) {
  EXPECT_LT(typical_frequency(x()), 3000.0);
}

TEST_P(EachSound, StartsAndEndsWithoutAClick) {
  const std::vector<double>& s = x();
  const std::size_t n = s.size();
  if (loops(GetParam().name)) {
    // The loop's last sample runs into its first: the step across the seam must be no larger
    // than a quiet passage's, and the music must be quiet there rather than cut mid-note. The very
    // first play starts from silence too.
    EXPECT_LT(std::abs(s[n - 1] - s[0]), 0.005);
    EXPECT_LT(peak(s, n - samples_for(0.05), n), 0.05);
    EXPECT_LT(std::abs(s[0]), 0.005);
  } else {
    EXPECT_LT(std::abs(s[0]), 0.002);
    EXPECT_LT(std::abs(s[n - 1]), 0.002);
    // Rising over at least a few milliseconds, and already faded when the file ends.
    EXPECT_LT(peak(s, 0, samples_for(0.001)), 0.3 * peak(s, 0, n));
    EXPECT_LT(peak(s, n - samples_for(0.005), n), 0.02);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EachSound, ::testing::ValuesIn(intended),
                         [](const ::testing::TestParamInfo<Intended>& i) {
                           std::string name = i.param.name;
                           name = name.substr(0, name.find('.'));
                           return name;
                         });

TEST(Catalogue, HoldsExactlyTheSoundsTheGameUses) {
  std::vector<std::string> names;
  for (const SoundInfo& s : sound_catalog()) names.emplace_back(s.file_name);
  std::vector<std::string> wanted;
  for (const Intended& i : intended) wanted.emplace_back(i.name);
  EXPECT_EQ(names, wanted);
  EXPECT_EQ(find_sound("press"), find_sound("press.wav"));
  EXPECT_EQ(find_sound("press.wa"), nullptr);
  EXPECT_EQ(find_sound(""), nullptr);
}

}  // namespace
}  // namespace vetrik::sounds
