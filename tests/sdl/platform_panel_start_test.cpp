// The program opening its first scene at a level panel, on the real content: --panel and a replay's
// panel line refused with the panels the level has (exit 2), --panel taking the place of the
// replay's line, and a replay that waits for the rules, whose recording is plain events from the
// same panel that play to the same end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The refusals are compared character for character, so the names, their order and the separators
// here must match what the program prints for level 1.
const std::string kLevel1Panels =
    "FirstDialoguePanel, NaitiVetrikaGamePanel, MineralsDialoguePanel, PolezIskopGame, DifferencesDialoguePanel, "
    "NaitiOtlichiiaGame, MazeDialoguePanel, LabirintGame, QuizDialoguePanel, ViktorinaGame, EndDialoguePanel, "
    "EndGamePanel";

// Matches the path line and the active line directly below it. An object absent from the dump
// gives false for either state, so shown(dump, path, false) is stricter than !shown(dump, path).
// The closing quote keeps "/LabirintGame" from matching its children.
bool shown(const std::string& dump, const std::string& path, bool active = true) {
  return dump.find("path: \"" + path + "\"\n    active: " + (active ? "true" : "false")) != std::string::npos;
}

test::RunResult run(const test::TempDir& dir, std::vector<std::string> args) {
  fs::create_directories(dir / "data");
  // The common options go in front of the case's own. Runs within one test share the data folder,
  // so what one run saves there is present for the next.
  args.insert(args.begin(), {"--headless", "--size", "640x360", "--data-dir", (dir / "data").string()});
  return test::run_program(args);
}

TEST(PlatformPanelStart, APanelTheFirstSceneDoesNotHaveIsRefusedWithItsPanels) {
  test::TempDir dir("panel-refused");
  // The panel line is the fifth of this file, which is where the ":5:" in the expected message
  // comes from.
  const fs::path replay =
      dir.write("nope.txt", "vetrik-replay 1\nseed 1\nstep 0.0166667\nscene 4\npanel Nope\n9 end\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The second row gives no --scene, so the program starts at scene 0, which is the logo and not a
  // level.
  const Case cases[] = {
      {{"--scene", "4", "--panel", "Labirint"},
       "vetrik: --panel Labirint: level 'Level1' has no panel 'Labirint'; its panels: " + kLevel1Panels + "\n"},
      {{"--panel", "LabirintGame"},
       "vetrik: --panel LabirintGame: scene 'Logo' is not a level (it has no LevelMainCanvas): it has no panels to "
       "open at\n"},
      {{"--replay", replay.string()},
       "vetrik: " + replay.string() + ":5: level 'Level1' has no panel 'Nope'; its panels: " + kLevel1Panels + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    std::vector<std::string> args = c.args;
    // A dump is asked for in every refused run, so that its absence proves something.
    args.insert(args.end(), {"--dump", (dir / "dump.yaml").string()});
    const auto r = run(dir, args);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.err, c.message);
    EXPECT_FALSE(fs::exists(dir / "dump.yaml")) << "a frame ran";
  }
  // --panel takes the place of the replay's own line.
  const auto r =
      run(dir, {"--replay", replay.string(), "--panel", "LabirintGame", "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_TRUE(shown(dump, "/LabirintGame"));
  // The level's first panel is inactive, so the level did open at the maze and not at its
  // beginning.
  EXPECT_TRUE(shown(dump, "/FirstDialoguePanel", false));
}

TEST(PlatformPanelStart, AReplayFromAPanelWaitsForTheRulesAndItsRecordingIsPlainEventsFromThatPanel) {
  test::TempDir dir("panel-wait");
  // The "@" line waits for the rules panel, and the "+" lines are relative to such a point, unlike
  // the plain frame number in "9 end" above. At this step 90 frames are about 1.5 seconds.
  const fs::path replay = dir.write("maze.txt",
                                    "vetrik-replay 1\n"
                                    "seed 1\n"
                                    "step 0.0166667\n"
                                    "scene 4\n"
                                    "panel LabirintGame\n"
                                    "@ /LevelMainCanvas/PravilaGamePanel\n"
                                    "+90 key Return\n"
                                    "+150 end\n");
  const fs::path recorded = dir / "recorded.txt";
  const auto r = run(dir, {"--replay", replay.string(), "--record", recorded.string(), "--dump",
                           (dir / "played.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string played = test::read_text(dir / "played.yaml");
  EXPECT_TRUE(shown(played, "/LabirintGame"));
  EXPECT_TRUE(shown(played, "/LevelMainCanvas/PravilaGamePanel", false)) << "the rules were not closed";

  const std::string text = test::read_text(recorded);
  // Searching backwards from position 0 can match only at the very start, so this is a test of the
  // recording's opening lines.
  EXPECT_EQ(text.rfind("vetrik-replay 1\nseed 1\nstep 0.0166667\nscene 4\npanel LabirintGame\n", 0), 0u) << text;
  // The newline in front ties the search to the start of a line; a recording holds no waits and no
  // relative frames, only events at fixed ones.
  EXPECT_EQ(text.find("\n@"), std::string::npos) << text;
  EXPECT_EQ(text.find("\n+"), std::string::npos) << text;
  EXPECT_NE(text.find(" key_down Return\n"), std::string::npos) << text;
  // No --panel is passed, so the starting panel must come from the recording's own line.
  const auto again = run(dir, {"--replay", recorded.string(), "--dump", (dir / "again.yaml").string()});
  ASSERT_EQ(again.exit_code, 0) << again.err;
  // The whole dumps are compared, so any difference in the final scene fails, not just in the two
  // panels checked above.
  EXPECT_EQ(test::read_text(dir / "again.yaml"), played);
}

}  // namespace
}  // namespace engine
