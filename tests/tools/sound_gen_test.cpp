// The vetrik_sound_gen command line: what it writes, what it refuses, and that it writes the same
// bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/temp_dir.h"
#include "tests/tools/rendered_sounds.h"
#include "tools/sounds/sound_gen.h"
#include "tools/sounds/wav_file.h"

namespace vetrik::sounds {
namespace {

using engine::test::read_file;
using engine::test::TempDir;

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

Outcome run_tool(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  Outcome r;
  r.status = run_sound_gen(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

std::vector<std::string> catalogue_names() {
  std::vector<std::string> names;
  for (const SoundInfo& s : sound_catalog()) names.emplace_back(s.file_name);
  return names;
}

TEST(SoundGen, WritesEverySoundAsTheSameBytesAsAFreshRender) {
  TempDir dir;
  const Outcome r = run_tool({(dir / "content" / "sounds").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> written;
  for (const auto& e : std::filesystem::directory_iterator(dir / "content" / "sounds")) {
    written.push_back(e.path().filename().string());
  }
  std::sort(written.begin(), written.end());
  std::vector<std::string> wanted = catalogue_names();
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(written, wanted) << "every sound, and no temporaries left behind";
  // Each compared with a render of its own: any state carried from one render to the next (a shared
  // noise source, say) would show here as different bytes.
  for (const std::string& name : catalogue_names()) {
    const std::string file = read_file(dir / "content" / "sounds" / name);
    EXPECT_TRUE(file == wav_bytes(to_pcm16(test::rendered(name)), sample_rate)) << name << " differs";
  }
}

TEST(SoundGen, WritesOnlyTheNamedSounds) {
  TempDir dir;
  const Outcome r = run_tool({dir.path().string(), "press", "wrong.wav"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"press.wav", "wrong.wav"}));
  EXPECT_EQ(read_file(dir / "press.wav"), wav_bytes(to_pcm16(test::rendered("press.wav")), sample_rate));
  EXPECT_NE(r.out.find("2 sounds"), std::string::npos) << r.out;
}

TEST(SoundGen, RefusesBadCommandLinesBeforeWritingAnything) {
  TempDir dir;
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const std::vector<Case> cases{
      {{}, "usage"},
      {{"--help"}, "usage"},
      {{dir.path().string(), "press", "boing"}, "no sound named 'boing'"},
      {{dir.path().string(), "Press.wav"}, "no sound named 'Press.wav'"},
  };
  for (const Case& c : cases) {
    const Outcome r = run_tool(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("music_title.wav"), std::string::npos) << "lists the names: " << r.err;
  }
  EXPECT_TRUE(dir.names().empty());
}

TEST(SoundGen, FailsWhenTheFolderCannotBeMade) {
  TempDir dir;
  std::ofstream(dir / "file") << "x";
  const Outcome r = run_tool({(dir / "file" / "sounds").string(), "press"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot create"), std::string::npos) << r.err;
}

// The build lists the files it expects the tool to make; a sound missing there would never be
// rebuilt, one extra would make the build fail.
TEST(SoundGen, TheBuildExpectsExactlyTheCataloguedFiles) {
  std::ifstream in(std::string(VETRIK_SOURCE_DIR) + "/tools/sounds/CMakeLists.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string key = "set(vetrik_sound_names ";
  const std::size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos);
  std::istringstream list(text.substr(at + key.size(), text.find(')', at) - at - key.size()));
  std::vector<std::string> names;
  for (std::string name; list >> name;) names.push_back(name + ".wav");
  EXPECT_EQ(names, catalogue_names());
}

}  // namespace
}  // namespace vetrik::sounds
