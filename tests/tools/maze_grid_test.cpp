// The maze's text read into points and ways, and the faults of a text the build refuses: a text
// that is no maze, and a maze a child could not play on its board; the tool itself names the file
// and line, writes nothing and fails, so that the build stops there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/temp_dir.h"
#include "tools/maze/maze_board.h"
#include "tools/maze/maze_grid.h"
#include "tools/maze/maze_picture.h"
#include "tools/maze/maze_prefab.h"

namespace {

// Three points to a row and two rows: points stand at every second character, and the characters
// between them are the corridors. The comment line is no row, so S is row 0, column 1. Its sole
// corridor runs left to P0_0, which makes index 0 of way the left; the exit has corridors left and
// up, so index 1 is up.
TEST(MazeGrid, PointsAndTheirWaysComeFromTheText) {
  maze::Grid g;
  std::string error;
  ASSERT_TRUE(maze::parse_grid("# a comment\no-S o\n|   |\no-o-E\n", g, error)) << error;
  EXPECT_EQ(g.rows, 2);
  EXPECT_EQ(g.cols, 3);
  ASSERT_EQ(g.points.size(), 6u);
  const maze::Point* start = g.at(0, 1);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(maze::point_name(g, *start), "Start");
  EXPECT_TRUE(start->way[0]);
  // Both places where S could have a further corridor, to its right and below it, hold a space in
  // the text.
  EXPECT_FALSE(start->way[2]) << "a space is rock";
  EXPECT_FALSE(start->way[3]);
  EXPECT_EQ(maze::point_name(g, *g.at(1, 2)), "Exit1");
  EXPECT_TRUE(g.at(1, 2)->way[1]);
  // An unmarked point is named by its row, then its column, counted from 0.
  EXPECT_EQ(maze::point_name(g, *g.at(1, 0)), "P1_0");
  // Every corridor is drawn once, and each point lists its ways.
  const std::string svg = maze::picture_svg(g);
  // The corridors are o-S in the first row, two upright ones, and o-o and o-E in the last row:
  // five. Each gives two line elements, so ten are expected; a corridor drawn from both of its
  // ends would give more.
  std::size_t tunnels = 0;
  for (std::size_t at = svg.find("    <line"); at != std::string::npos; at = svg.find("    <line", at + 1)) ++tunnels;
  EXPECT_EQ(tunnels, 2u * 5u) << "outline and inside of five corridors";
  const std::string prefab = maze::places_prefab(g, "test.txt");
  EXPECT_NE(prefab.find("- name: Start"), std::string::npos);
  // The way up from P1_0 to P0_0, written with the same index 1 as in the point's way array.
  EXPECT_NE(prefab.find("{_placeObject: ../P0_0, _napravlenie: 1}"), std::string::npos);
}

TEST(MazeGrid, FaultyTextIsRefusedWithItsPlace) {
  const struct {
    const char* text;
    // A part of the message, looked for anywhere in it, so the wording around it may change.
    const char* error;
  } cases[] = {
      {"o-S-\n", "line 1, column 4: '-' must join two points"},
      {"# the lines are the file's, comments counted\n#\nS-o\n  *\no-o\n", "line 4, column 3: '*' is not part"},
      {"S o\n|\n", "line 2, column 1: '|' must join two points"},
      {"S-o\n\nx-o\n", "line 3, column 1: 'x' where a point"},
      {"S-o\n  *\no-o\n", "line 2, column 3: '*' is not part of a maze"},
      {"o-o\n", "exactly one start S, it has 0"},
      {"S-S\n", "exactly one start S, it has 2"},
  };
  for (const auto& c : cases) {
    maze::Grid g;
    std::string error;
    EXPECT_FALSE(maze::parse_grid(c.text, g, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
  }
}

// The board of the real maze panel: 10 points side by side and 6 lines of them.
constexpr maze::Board kBoard{1560, 900};

// Points are 150 units apart across and 130 down, with 140 for both margins together. Eleven
// points need 10 * 150 + 140 = 1640, over 1560, while ten need 1490; seven lines need 6 * 130 +
// 140 = 920, over 900, while six need 790.
TEST(MazeGrid, AMazeAChildCannotPlayOnItsBoardIsRefusedWithItsPlace) {
  const struct {
    const char* what;
    const char* text;
    const char* error;
  } cases[] = {
      {"eleven points wide", "# a comment\no-o-o-o-o-o-o-o-o-o-o\n|\nS-o-o-o-o-o-o-o-o-o-E\n",
       "line 2, column 21: the maze is 11 points wide, 1640 units with its margins, and the board is 1560 wide"},
      {"seven lines of points tall", "S\n|\no\n|\no\n|\no\n|\no\n|\no\n|\nE\n",
       "line 13, column 1: the maze is 7 lines of points tall, 920 units with its margins, and the board is 900 high"},
      {"no exit", "o-S-o\n", "line 1, column 3: the maze has no exit E"},
      {"two exits", "E-S-o\n|   |\no-o E\n", "line 3, column 5: a second exit E (the first is at line 1, column 1)"},
      {"an exit no corridor leads to", "S-o E\n", "line 1, column 5: no corridor leads from the start S to the exit E"},
      {"an exit walled off with points", "S-o o-E\n", "line 1, column 7: no corridor leads from the start S to the exit E"},
      {"a point no corridor joins", "S-o-E\n\no\n", "line 3, column 1: no corridor joins this point"},
      {"points that do not lead to the start", "S-o-E\n\no-o\n",
       "line 3, column 1: the corridors of this point do not lead to the start S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    maze::Grid g;
    std::string error;
    // Each text must parse, so that the refusal below comes from check_playable and not from the
    // reader.
    ASSERT_TRUE(maze::parse_grid(c.text, g, error)) << error;
    EXPECT_FALSE(maze::check_playable(g, kBoard, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // As large as the board holds, with spaces at the ends of lines that an editor leaves unseen.
  maze::Grid g;
  std::string error;
  // The first line is 19 characters of maze and 3 spaces; counted as places for points, those
  // spaces would make the maze 11 wide and too large. The way to E runs along the whole first row,
  // down at the tenth point and back.
  ASSERT_TRUE(maze::parse_grid("S-o-o-o-o-o-o-o-o-o   \n                  |   \nE-o-o-o-o-o-o-o-o-o\n|\no\n|\no\n|\no\n|\no\n",
                               g, error));
  EXPECT_EQ(g.cols, 10);
  EXPECT_EQ(g.rows, 6);
  EXPECT_TRUE(maze::check_playable(g, kBoard, error)) << error;
}

TEST(MazeGrid, TheBoardIsTheRectOfThePanelsObject) {
  maze::Board board;
  std::string error;
  ASSERT_TRUE(maze::read_board("object:\n  prefab: prefabs/kit/game_panel.yaml\n  rect: {size: [1560, 900]}\n", board, error));
  EXPECT_EQ(board.width, 1560);
  EXPECT_EQ(board.height, 900);
  // No rect at all, a width of zero and a width that is no number all get the same message. The
  // board still holds the good size read above, so the result has to be judged by the return
  // value.
  for (const char* text : {"object:\n  name: LabirintGame\n", "object:\n  rect: {size: [0, 900]}\n", "object:\n  rect: {size: [a, 900]}\n"}) {
    EXPECT_FALSE(maze::read_board(text, board, error)) << text;
    EXPECT_NE(error.find("no rect with a size"), std::string::npos) << error;
  }
  EXPECT_FALSE(maze::read_board("object: [\n", board, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

// An exit code of -1 means that the tool did not start.
struct GenRun {
  int exit_code = -1;
  std::string err;
};

// The maze tool of this build on a text and a panel, its error output read back.
GenRun maze_gen(const engine::test::TempDir& dir, const std::string& text, const std::string& panel) {
  engine::test::write_file(dir / "maze.txt", text);
  engine::test::write_file(dir / "panel.yaml", panel);
  const std::string err = (dir / "err.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptor 2 of the child goes to a file, which can be read after the child has ended without
  // a pipe to drain meanwhile.
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> args = {VETRIK_MAZE_GEN, (dir / "maze.txt").string(), (dir / "panel.yaml").string(),
                                   (dir / "out/maze.svg").string(), (dir / "out/places.yaml").string()};
  // The pointers lead into the strings of args, so args must stay unchanged until the spawn; the
  // list ends with a null pointer, as argv must.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  GenRun r;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, VETRIK_MAZE_GEN, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number, and pid is not to be waited for when that is not zero.
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << VETRIK_MAZE_GEN;
    return r;
  }
  int status = 0;
  // Waiting comes before reading err.txt, so that the file holds all the tool wrote.
  waitpid(pid, &status, 0);
  // A tool ended by a signal gives 128 plus its number, 139 for signal 11, so a crash is not taken
  // for a refusal, which is 1.
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.err = engine::test::read_file(dir / "err.txt");
  return r;
}

TEST(MazeGen, RefusesAMazeItCannotMakeAGameOfWithItsFileAndLineAndWritesNothing) {
  const std::string panel = "object:\n  rect: {size: [1560, 900]}\n";
  const struct {
    const char* what;
    const char* text;
    // Null stands for the good panel above.
    const char* panel;
    const char* file;
    // Joined to the full path of the file, so the place in the message must follow the file's name
    // directly.
    const char* error;
  } cases[] = {
      {"too wide for the board", "# one point too many\nS-o-o-o-o-o-o-o-o-o-E\n", nullptr, "maze.txt",
       ": line 2, column 21: the maze is 11 points wide"},
      {"a gas no corridor reaches", "# the exit walled off\nS-o\n\no-E\n", nullptr, "maze.txt",
       ": line 4, column 3: no corridor leads from the start S to the exit E"},
      {"two exits", "E-S-E\n", nullptr, "maze.txt", ": line 1, column 5: a second exit E"},
      {"a lone point", "S-E\n\n  o\n", nullptr, "maze.txt", ": line 3, column 3: no corridor joins this point"},
      {"no maze at all", "# S-E\n", nullptr, "maze.txt", ": line 1, column 1: the maze needs exactly one start S"},
      {"a panel without its rect", "S-E\n", "object:\n  name: LabirintGame\n", "panel.yaml", ": its object has no rect"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, so an out folder found in it can come from this run alone.
    engine::test::TempDir dir;
    const GenRun r = maze_gen(dir, c.text, c.panel ? c.panel : panel);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find((dir / c.file).string() + c.error), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out")) << "a refused maze leaves no picture or points behind";
  }
  engine::test::TempDir dir;
  const GenRun r = maze_gen(dir, "S-o\n  |\nE-o\n", panel);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "out/maze.svg"));
  // Two points by two, centred on 0: the exit, in the left column and the lower row, lies half a
  // step from the middle each way, at -150 / 2 = -75 and -130 / 2 = -65, with y growing upwards.
  // The exit is the point that carries the gas.
  EXPECT_NE(engine::test::read_file(dir / "out/places.yaml").find("- name: Exit1\n      tag: PlaceLab\n      position: [-75, -65]\n"
                                                                  "      components:\n        - LabirintPlaceController:\n"
                                                                  "            _estGaz: true\n"),
            std::string::npos);
}

}  // namespace
