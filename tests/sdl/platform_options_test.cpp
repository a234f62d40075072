// The vetrik command line: every option read, malformed values and conflicts refused, and the
// program's answer to them (usage and exit code 2).
#include "platform/sdl/options.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform_test_support.h"

namespace engine {
namespace {

// Runs the parser in-process on a row of arguments. The strings in args end with this call, while
// the tests read out afterwards, so whatever out keeps must be its own copy of the text.
bool parse(std::vector<std::string> args, ProgramOptions& out, std::string& error) {
  // Index 0 of argv is the program's name, so the rows list real arguments only: {"--scene", "3"}
  // reaches the parser with a count of 3.
  args.insert(args.begin(), "vetrik");
  std::vector<const char*> argv;
  // The loop must go by reference, and only once args is complete: c_str() of a loop copy, or of a
  // string moved by a later insert, would leave a dangling pointer in argv.
  for (const auto& a : args) argv.push_back(a.c_str());
  return parse_options(static_cast<int>(argv.size()), argv.data(), out, error);
}

TEST(PlatformOptions, NoArgumentsGiveTheDefaults) {
  ProgramOptions o;
  std::string error;
  ASSERT_TRUE(parse({}, o, error)) << error;
  EXPECT_EQ(o.scene, 0);
  // The number alone can't tell the default scene from an asked-for scene 0; this flag does.
  EXPECT_FALSE(o.scene_given);
  EXPECT_EQ(o.window_mode, WindowMode::Windowed);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  EXPECT_FALSE(o.headless || o.software || o.realtime || o.check || o.help || o.version);
  // Zero is a valid seed, so a missing one has to be an empty optional and not a 0.
  EXPECT_FALSE(o.seed.has_value());
  // Zero can stand for "no limit given" here because --frames 0 is refused on the command line.
  EXPECT_EQ(o.frames, 0u);
  EXPECT_TRUE(o.content.empty() && o.font.empty() && o.data_dir.empty() && o.replay.empty());
}

// Each row pairs arguments with a predicate on the parsed result. Values are read both as a
// separate argument and after an equals sign, and the seed row uses the largest 32-bit number,
// whose successor is among the refused rows.
TEST(PlatformOptions, EveryOptionIsRead) {
  struct Case {
    std::vector<std::string> args;
    std::function<bool(const ProgramOptions&)> holds;
  };
  const Case cases[] = {
      {{"--scene", "3"}, [](const ProgramOptions& o) { return o.scene == 3 && o.scene_given; }},
      {{"--scene=2"}, [](const ProgramOptions& o) { return o.scene == 2; }},
      {{"--panel", "LabirintGame"}, [](const ProgramOptions& o) { return o.panel == "LabirintGame"; }},
      {{"--windowed"}, [](const ProgramOptions& o) { return o.window_mode == WindowMode::Windowed; }},
      {{"--fullscreen"}, [](const ProgramOptions& o) { return o.window_mode == WindowMode::Fullscreen; }},
      // The size is the window's when F11 leaves full screen.
      {{"--fullscreen", "--size", "800x600"},
       [](const ProgramOptions& o) { return o.window_mode == WindowMode::Fullscreen && o.width == 800; }},
      {{"--size", "1600x900"}, [](const ProgramOptions& o) { return o.width == 1600 && o.height == 900; }},
      {{"--software"}, [](const ProgramOptions& o) { return o.software; }},
      {{"--headless"}, [](const ProgramOptions& o) { return o.headless; }},
      {{"--seed", "4294967295"}, [](const ProgramOptions& o) { return o.seed == 4294967295u; }},
      {{"--data-dir", "/tmp/d"}, [](const ProgramOptions& o) { return o.data_dir == "/tmp/d"; }},
      {{"--content", "c"}, [](const ProgramOptions& o) { return o.content == "c"; }},
      {{"--font=f.ttf"}, [](const ProgramOptions& o) { return o.font == "f.ttf"; }},
      {{"--frames", "120"}, [](const ProgramOptions& o) { return o.frames == 120u; }},
      {{"--screenshot", "s.png"}, [](const ProgramOptions& o) { return o.screenshot == "s.png"; }},
      {{"--record", "r.txt"}, [](const ProgramOptions& o) { return o.record == "r.txt"; }},
      {{"--replay", "p.txt", "--record", "r.txt"},
       [](const ProgramOptions& o) { return o.replay == "p.txt" && o.record == "r.txt"; }},
      {{"--realtime"}, [](const ProgramOptions& o) { return o.realtime; }},
      {{"--dump", "d.yaml"}, [](const ProgramOptions& o) { return o.dump == "d.yaml"; }},
      {{"--timings", "t.txt"}, [](const ProgramOptions& o) { return o.timings == "t.txt"; }},
      {{"--check"}, [](const ProgramOptions& o) { return o.check; }},
      {{"--help"}, [](const ProgramOptions& o) { return o.help; }},
      {{"--version"}, [](const ProgramOptions& o) { return o.version; }},
  };
  for (const Case& c : cases) {
    // Fresh options for each row, so a value set by an earlier row can't satisfy a later
    // predicate.
    ProgramOptions o;
    std::string error;
    // A refused row ends the whole test here, since the predicate would have nothing meaningful to
    // read; the rows after it don't run.
    ASSERT_TRUE(parse(c.args, o, error)) << c.args[0] << ": " << error;
    EXPECT_TRUE(c.holds(o)) << c.args[0];
  }
}

TEST(PlatformOptions, MalformedOrConflictingArgumentsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    // A fragment of the expected error, not the whole text, so the wording around it may change
    // freely.
    std::string message;
  };
  // The near misses matter most: "-1" is taken as the value of --scene and then refused as a
  // number, "--panel=" counts as no value at all, and "0x720" has the right form but a width of 0.
  const Case cases[] = {
      {{"--nonsense"}, "unknown option '--nonsense'"},
      {{"-h"}, "unexpected argument '-h'"},
      {{"scene"}, "unexpected argument 'scene'"},
      {{"--scene"}, "--scene needs a value"},
      {{"--panel"}, "--panel needs a value"},
      {{"--panel="}, "--panel needs a value"},
      {{"--scene", "-1"}, "--scene takes a build number"},
      {{"--scene", "two"}, "--scene takes a build number"},
      {{"--size", "1280"}, "--size takes WIDTHxHEIGHT"},
      {{"--size", "0x720"}, "--size takes WIDTHxHEIGHT"},
      {{"--size", "1280x720x3"}, "--size takes WIDTHxHEIGHT"},
      {{"--seed", "4294967296"}, "--seed takes a number from 0 to 4294967295"},
      {{"--frames", "0"}, "--frames takes a number of frames above 0"},
      {{"--frames="}, "--frames needs a value"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--windowed", "--fullscreen"}, "exclude each other"},
      {{"--replay", "r.txt", "--seed", "3"}, "--seed does not go with --replay"},
  };
  for (const Case& c : cases) {
    ProgramOptions o;
    std::string error;
    EXPECT_FALSE(parse(c.args, o, error)) << c.args[0];
    EXPECT_NE(error.find(c.message), std::string::npos) << c.args[0] << ": " << error;
  }
}

// The rows above call the parser directly; this one starts the built program, so it also covers
// which stream the answer goes to and the exit code.
TEST(PlatformOptions, TheProgramAnswersUnknownOptionsWithTheUsageAndExitCode2) {
  const test::RunResult bad = test::run_program({"--frobnicate"});
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_NE(bad.err.find("unknown option '--frobnicate'"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("Usage: vetrik"), std::string::npos) << bad.err;

  const test::RunResult help = test::run_program({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  // Help is compared whole with the text the library builds, so an edit to the usage needs no
  // change here.
  EXPECT_EQ(help.out, usage_text("vetrik"));

  const test::RunResult version = test::run_program({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, std::string("vetrik ") + VETRIK_VERSION + "\n");
}

}  // namespace
}  // namespace engine
