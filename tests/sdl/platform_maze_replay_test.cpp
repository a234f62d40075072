// The maze of level 1 as a hand-written replay played by the program offscreen on the real content:
// the level opened at the maze, the drill dragged to its first fork and steered on with the arrow
// keys, into a dead end and back out of it, to the gas; the dialogue before the quiz follows. And the
// same replay on a copy of the content whose dialogue before the maze says something else: it counts
// from the maze's own panel, so it plays the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The scene as the replay leaves it after that many frames (empty: the whole replay), on that
// content folder (empty: the program's own).
std::string dump_after(const std::string& frames, const fs::path& content = {}) {
  return test::replay_dump("maze.txt", frames, content.empty() ? std::vector<std::string>{}
                                                               : std::vector<std::string>{"--content", content.string()});
}

void expect_the_maze_won_through_its_dead_end(const fs::path& content = {}) {
  // Between the Down into the dead end and the Up out of it.
  const std::string dead_end = dump_after("391", content);
  EXPECT_NE(dead_end.find("_origin: \"/LabirintGame/Maze/Places/P4_8\""), std::string::npos)
      << "the drill did not go into the dead end";
  EXPECT_NE(dead_end.find("            - [600, -105]\n            - [600, -235]\n          _startWidth"), std::string::npos)
      << "the trail does not end in the dead end";

  const std::string end = dump_after({}, content);
  EXPECT_NE(end.find("path: \"/LabirintGame\"\n    active: false"), std::string::npos) << "the maze did not end";
  EXPECT_NE(end.find("path: \"/QuizDialoguePanel\"\n    active: true"), std::string::npos)
      << "the dialogue before the quiz did not follow";
  EXPECT_EQ(end.find("path: \"/LevelMainCanvas/RestartGamePanel\"\n    active: true"), std::string::npos)
      << "a game was lost on the way";
  EXPECT_NE(end.find("          _positions:\n            - [0, 285]\n          _startWidth"), std::string::npos)
      << "the trail is left after the game";
}

TEST(PlatformMazeReplay, ADeadEndEnteredAndLeftOnTheWayToTheGasStillWinsTheMaze) {
  expect_the_maze_won_through_its_dead_end();
}

TEST(PlatformMazeReplay, ADialogueBeforeTheMazeSayingSomethingElseLeavesItsReplayAsItWas) {
  test::TempDir dir("maze-other-dialogue");
  const fs::path content = dir / "content";
  fs::copy(VETRIK_CONTENT_DIR, content, fs::copy_options::recursive);
  const fs::path level = content / "scenes" / "level1.yaml";
  std::string scene = test::read_text(level);
  const std::string said = "_text: \"Какие вы внимательные! Все пять отличий найдены.\"";
  const std::string instead =
      "_text: \"Какие вы внимательные! Все пять отличий найдены, и ни одного лишнего нажатия не пропало зря.\"";
  const auto at = scene.find(said);
  ASSERT_NE(at, std::string::npos) << "the dialogue before the maze no longer says what this test changes";
  scene.replace(at, said.size(), instead);
  dir.write("content/scenes/level1.yaml", scene);
  ASSERT_NE(test::read_text(level).find(instead), std::string::npos);

  expect_the_maze_won_through_its_dead_end(content);
}

}  // namespace
}  // namespace engine
