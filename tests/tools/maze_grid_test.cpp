// The maze's text read into points and ways, and the faults of a text the build refuses.
#include <gtest/gtest.h>

#include <string>

#include "tools/maze/maze_grid.h"
#include "tools/maze/maze_picture.h"
#include "tools/maze/maze_prefab.h"

namespace {

TEST(MazeGrid, PointsAndTheirWaysComeFromTheText) {
  maze::Grid g;
  std::string error;
  // Columns and rows of points sit on every second character, so the five characters of "o-S o"
  // give 3 columns, and the three maze lines give 2 rows. The comment line adds no row.
  ASSERT_TRUE(maze::parse_grid("# a comment\no-S o\n|   |\no-o-E\n", g, error)) << error;
  EXPECT_EQ(g.rows, 2);
  EXPECT_EQ(g.cols, 3);
  ASSERT_EQ(g.points.size(), 6u);
  const maze::Point* start = g.at(0, 1);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(maze::point_name(g, *start), "Start");
  // The ways run left, up, right, down as 0 to 3: S has '-' on its left only, and the exit below
  // has '|' above it, hence way 1.
  EXPECT_TRUE(start->way[0]);
  EXPECT_FALSE(start->way[2]) << "a space is rock";
  EXPECT_FALSE(start->way[3]);
  EXPECT_EQ(maze::point_name(g, *g.at(1, 2)), "Exit1");
  EXPECT_TRUE(g.at(1, 2)->way[1]);
  EXPECT_EQ(maze::point_name(g, *g.at(1, 0)), "P1_0");
  // Every corridor is drawn once, and each point lists its ways.
  const std::string svg = maze::picture_svg(g);
  std::size_t tunnels = 0;
  for (std::size_t at = svg.find("    <line"); at != std::string::npos; at = svg.find("    <line", at + 1)) ++tunnels;
  EXPECT_EQ(tunnels, 2u * 5u) << "outline and inside of five corridors";
  const std::string prefab = maze::places_prefab(g, "test.txt");
  EXPECT_NE(prefab.find("- name: Start"), std::string::npos);
  // Only P1_0 lies straight below P0_0, so this entry with 1 must be its way up.
  EXPECT_NE(prefab.find("{_placeObject: ../P0_0, _napravlenie: 1}"), std::string::npos);
}

TEST(MazeGrid, FaultyTextIsRefusedWithItsPlace) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"o-S-\n", "line 1, column 4: '-' must join two points"},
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
    // Looks for a part of the message, so its other words may change freely.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
  }
}

}  // namespace
