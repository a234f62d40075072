// The maze of level 1 as a hand-written replay played by the program offscreen on the real content:
// the level opened at the maze, the drill dragged to its first fork and steered on with the arrow
// keys, into a dead end and back out of it, to the gas; the dialogue before the quiz follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform_test_support.h"

namespace engine {
namespace {

constexpr const char* kReplay = VETRIK_TEST_DATA "/sdl/replays/maze.txt";

// The scene as the replay leaves it after that many frames (0: the whole replay).
std::string dump_after(test::TempDir& dir, const std::string& name, int frames = 0) {
  std::filesystem::create_directories(dir / name);
  std::vector<std::string> args = {"--headless", "--size", "640x360", "--replay", kReplay, "--data-dir",
                                   (dir / name).string(), "--dump", (dir / (name + ".yaml")).string()};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  const auto r = test::run_program(args);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  return test::read_text(dir / (name + ".yaml"));
}

TEST(PlatformMazeReplay, ADeadEndEnteredAndLeftOnTheWayToTheGasStillWinsTheMaze) {
  test::TempDir dir("maze");
  // Between the Down into the dead end and the Up out of it.
  const std::string dead_end = dump_after(dir, "dead_end", 391);
  EXPECT_NE(dead_end.find("_origin: \"/LabirintGame/Maze/Places/P4_8\""), std::string::npos)
      << "the drill did not go into the dead end";
  EXPECT_NE(dead_end.find("            - [600, -105]\n            - [600, -235]\n          _startWidth"), std::string::npos)
      << "the trail does not end in the dead end";

  const std::string end = dump_after(dir, "end");
  EXPECT_NE(end.find("path: \"/LabirintGame\"\n    active: false"), std::string::npos) << "the maze did not end";
  EXPECT_NE(end.find("path: \"/QuizDialoguePanel\"\n    active: true"), std::string::npos)
      << "the dialogue before the quiz did not follow";
  EXPECT_EQ(end.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos)
      << "a game was lost on the way";
  EXPECT_NE(end.find("          _positions:\n            - [0, 285]\n          _startWidth"), std::string::npos)
      << "the trail is left after the game";
}

}  // namespace
}  // namespace engine
