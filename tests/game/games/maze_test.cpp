// The maze in the real level 1, the level opened at the game: the deal, the drill's steps by
// arrow keys and by dragging, the passage along corridors, stepping back along the trail, the clock
// running out and the restart, the win and the dialogue after it; the picture against the junction
// graph; and the broken content the check reports.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/contract_cases.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "game/maze_play.h"
#include "level/level_canvas_controller.h"
#include "level/vremia_controller.h"

namespace {

using maze_play::direction;
using vetrik::LabirintPlace;
namespace mp = maze_play;

class MazeTest : public game_test::GameTest {
 protected:
  MazeTest() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) {}
  void SetUp() override {
    ASSERT_TRUE(level1_play::reach(h, level1_play::Game::Maze)) << "the maze's rules never came";
  }

  vetrik::LabirintImageController& runner() { return mp::runner(h); }
  vetrik::LabirintGameController& game() { return mp::game(h); }
  engine::LineRenderer& trail() { return *runner().line_renderer(); }
  engine::SceneObject* start() { return h.find("/LabirintGame/Maze/Places/Start"); }
  // The neighbour of a point in a direction, or null.
  static engine::SceneObject* next(engine::SceneObject* p, int napravlenie) {
    // A point holds at most a few ways and no index by direction, so they are searched in turn;
    // null means the point has no way there.
    for (const LabirintPlace& way : mp::ways(p))
      if (way.Napravlenie() == napravlenie) return way.PlaceObject();
    return nullptr;
  }
  // Where the drill stops going that way from a point: past every corridor point.
  static std::vector<engine::SceneObject*> corridor(engine::SceneObject* from, int napravlenie) {
    // The walk begins with the first step already taken, so the direction must exist at the
    // starting point. It goes on while the last point has exactly two ways and takes the one that
    // does not lead back; a dead end with one way or a junction with three or more ends it. The
    // returned path includes both ends.
    std::vector<engine::SceneObject*> path{from, next(from, napravlenie)};
    while (mp::ways(path.back()).size() == 2) {
      const auto& w = mp::ways(path.back());
      path.push_back(w[0].PlaceObject() == path[path.size() - 2] ? w[1].PlaceObject() : w[0].PlaceObject());
    }
    return path;
  }
  // Until the drill has waited at a point for a few frames.
  bool wait_still(int frames = 600) {
    int still = 0;
    // The drill may be without a destination for a moment between two steps of a corridor. Any
    // frame with a destination sets the count back to zero, so only four frames in a row without
    // one count as standing still.
    return step_until([&] { return (still = runner().destanation() ? 0 : still + 1) > 3; }, frames);
  }
  int arrivals() {
    int n = 0;
    // The comparison adds one for each matching sound. Sounds pile up over the whole run, so tests
    // take the number before a move and compare the difference.
    for (const auto& s : h.sounds()) n += s.source_path == mp::kGame && s.index == 0;
    return n;
  }
  engine::Vec2 drill() { return object(mp::kRunner).world_position(); }
};

TEST_F(MazeTest, TheMazeIsDealtAndTheDrillWaitsAtTheStartWithoutInput) {
  EXPECT_TRUE(active("/LabirintGame/Maze/LabirintImage"));
  EXPECT_TRUE(object("/LabirintGame/Maze/LabirintImage").get_component<engine::SpriteRenderer>()->sprite());
  EXPECT_EQ(game().image_place_end(), h.find("/LabirintGame/Maze/Places/Exit1"));
  // The start is a corridor point (two ways), yet the drill does not set off by itself.
  ASSERT_EQ(mp::ways(start()).size(), 2u);
  h.step(90);
  EXPECT_EQ(runner().origin(), start());
  EXPECT_EQ(runner().destanation(), nullptr);
  EXPECT_LE(engine::distance(drill(), start()->world_position()), 1.0f);
  // A trail at rest at the start holds a single position, so after walking a path it has as many
  // positions as the path has points.
  EXPECT_EQ(trail().position_count(), 1);
}

TEST_F(MazeTest, AnArrowTakesTheDrillAlongTheCorridorToTheNextJunctionAndTheTrailFollows) {
  // The second way is used throughout, which leaves the first as the other direction out of the
  // start.
  const int way = mp::ways(start())[1].Napravlenie();
  const std::vector<engine::SceneObject*> path = corridor(start(), way);
  ASSERT_GE(path.size(), 3u) << "the start's corridor leads on past one point";
  const int before = arrivals();
  h.press_key(mp::key_of(way));
  // A step takes about a quarter of a second, whatever its length.
  ASSERT_TRUE(step_until([&] { return runner().origin() == path[1]; }, 20));
  ASSERT_TRUE(wait_still());
  EXPECT_EQ(runner().origin(), path.back());
  EXPECT_EQ(trail().position_count(), static_cast<int>(path.size()));
  for (std::size_t k = 0; k < path.size(); ++k)
    EXPECT_LE(engine::distance(trail().position(static_cast<int>(k)), path[k]->world_position()), 1.0f) << k;
  // The starting point is not an arrival: a path of four points gives three sounds.
  EXPECT_EQ(arrivals() - before, static_cast<int>(path.size()) - 1) << "every arrival is heard";
}

TEST_F(MazeTest, SteppingBackRetractsTheTrailByItselfToTheStartWhereAnyWayLeadsOnAgain) {
  const int way = mp::ways(start())[1].Napravlenie();
  const int back = mp::ways(start())[0].Napravlenie();
  const std::vector<engine::SceneObject*> path = corridor(start(), way);
  h.press_key(mp::key_of(way));
  ASSERT_TRUE(wait_still());
  const int before = arrivals();
  h.press_key(mp::key_of(direction(path.back(), path[path.size() - 2])));
  ASSERT_TRUE(wait_still());
  EXPECT_EQ(runner().origin(), start());
  EXPECT_EQ(trail().position_count(), 1);
  EXPECT_EQ(runner().pred_object(), nullptr);
  EXPECT_EQ(arrivals() - before, static_cast<int>(path.size()) - 1);
  // From the start with no previous point, the other way leads forward, and on along its corridor:
  // the retreat is over, so the first corridor point does not send the drill back to the start.
  const std::vector<engine::SceneObject*> other = corridor(start(), back);
  ASSERT_GE(other.size(), 3u) << "the other way leads on past a corridor point";
  h.press_key(mp::key_of(back));
  ASSERT_TRUE(wait_still());
  EXPECT_EQ(runner().origin(), other.back());
  EXPECT_EQ(trail().position_count(), static_cast<int>(other.size()));
}

TEST_F(MazeTest, AnArrowAtACorridorPointOverridesThePassageAndAWayNobodyHasIsIgnored) {
  // A direction without a way leaves the drill where it is.
  for (int d = 1; d <= 4; ++d)
    if (!next(start(), d)) {
      h.press_key(mp::key_of(d));
      h.step(30);
      EXPECT_EQ(runner().origin(), start());
      EXPECT_EQ(runner().destanation(), nullptr);
    }
  const int way = mp::ways(start())[1].Napravlenie();
  const std::vector<engine::SceneObject*> path = corridor(start(), way);
  h.press_key(mp::key_of(way));
  ASSERT_TRUE(step_until([&] { return runner().origin() == path[1] && !runner().destanation(); }, 40) ||
              runner().origin() == path[1]);
  // The arrow back pressed as the drill passes the corridor point turns it round.
  ASSERT_TRUE(step_until([&] { return runner().origin() == path[1]; }, 40));
  // The key is held across a single step while the drill is under way, so the press has to be
  // taken up at the corridor point and win over the automatic choice of the onward way.
  h.key_down(mp::key_of(direction(path[1], start())));
  h.step();
  h.key_up(mp::key_of(direction(path[1], start())));
  ASSERT_TRUE(wait_still());
  EXPECT_EQ(runner().origin(), start());
  EXPECT_EQ(trail().position_count(), 1);
}

TEST_F(MazeTest, DraggingOnTheDrillChoosesTheWayAndADiagonalDragIsIgnored) {
  const engine::Vec2 at = drill();
  h.pointer_down(at);
  h.step();
  // The offset from the press is equal on both axes, so neither direction leads. The button stays
  // down for the 20 frames that follow, and the same drag goes on below.
  h.pointer_move(at + engine::Vec2{20, 20});
  h.step(20);
  EXPECT_EQ(runner().origin(), start()) << "|dx| = |dy| chooses nothing";
  EXPECT_EQ(runner().destanation(), nullptr);
  // A drag straight along the way: no move across it at all, as a mouse dragged along a ruler gives.
  const int way = mp::ways(start())[1].Napravlenie();
  const engine::Vec2 pull = way == LabirintPlace::kRight ? engine::Vec2{40, 0}
                            : way == LabirintPlace::kLeft ? engine::Vec2{-40, 0}
                            : way == LabirintPlace::kUp   ? engine::Vec2{0, 40}
                                                          : engine::Vec2{0, -40};
  // Offsets are meant from the point of the press: for a way to the right this is 40 along and 0
  // across, and the zero must not keep the direction from being recognised.
  h.pointer_move(at + pull);
  h.step();
  h.pointer_up(at + pull);
  ASSERT_TRUE(step_until([&] { return runner().origin() == next(start(), way); }, 20));
}

TEST_F(MazeTest, ASlantedDragChoosesTheWayItLeansTo) {
  const engine::Vec2 at = drill();
  const int way = mp::ways(start())[1].Napravlenie();
  // The longer side decides: 40 across against 10 up is a drag to the right, even if the start has
  // no way up.
  const engine::Vec2 pull = way == LabirintPlace::kRight ? engine::Vec2{40, 10}
                            : way == LabirintPlace::kLeft ? engine::Vec2{-40, 10}
                            : way == LabirintPlace::kUp   ? engine::Vec2{10, 40}
                                                          : engine::Vec2{10, -40};
  h.pointer_down(at);
  h.step();
  h.pointer_move(at + pull);
  h.step();
  // The button is released one frame after the move, so the chosen step has to finish without the
  // pointer being held.
  h.pointer_up(at + pull);
  ASSERT_TRUE(step_until([&] { return runner().origin() == next(start(), way); }, 20));
}

// A drag begun on the drill and held: at every fork the drill takes the way the pointer leans to from
// it, passing the corridor points by itself, until the pointer is let go. From the start the drag
// leads right along the top tunnel to the fork P0_6; right from there the corridor winds down to the
// fork P3_8, with the dead end P4_8 below it.
TEST_F(MazeTest, AHeldDragChoosesTheWayAtEveryForkUntilItIsLetGo) {
  // Once the drill stands at a point (none: right after the press), the pointer moves to another
  // point and an offset, or is let go (no point).
  struct Move {
    const char* when_at;
    const char* to;
    engine::Vec2 off;
  };
  struct Case {
    const char* name;
    std::vector<Move> moves;
    const char* stops_at;
  };
  // Each drag starts as a short swipe to the right on the drill; the finger then goes on ahead.
  const Move swipe{nullptr, "Start", {40, 0}};
  const std::vector<Case> cases = {
      {"held across two forks, right and then down into the dead end",
       {swipe, {"P0_5", "P0_7", {}}, {"P1_8", "P4_8", {0, -100}}},
       "P4_8"},
      {"let go before the first fork", {swipe, {"P0_5", nullptr, {}}}, "P0_6"},
      {"leaning along a diagonal at the fork", {swipe, {"P0_5", "P0_6", {100, -100}}}, "P0_6"},
      // The drill has come to rest under the finger: it waits for the finger to move on.
      {"the finger resting on the drill at the fork", {swipe, {"P0_5", "P0_6", {30, 0}}}, "P0_6"},
  };
  const auto point = [&](const char* name) { return h.find(std::string("/LabirintGame/Maze/Places/") + name); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runner().initializedLabImage();
    engine::Vec2 pointer = drill();
    h.pointer_down(pointer);
    h.step();
    bool held = true;
    std::size_t next_move = 0;
    for (int frame = 0; frame < 60 * 20 && next_move < c.moves.size(); ++frame) {
      const Move& m = c.moves[next_move];
      if (!m.when_at || runner().origin() == point(m.when_at)) {
        ++next_move;
        if (m.to) {
          pointer = point(m.to)->world_position() + m.off;
          h.pointer_move(pointer);
        } else {
          h.pointer_up(pointer);
          held = false;
        }
      }
      h.step();
    }
    EXPECT_EQ(next_move, c.moves.size()) << "the drill never came to " << c.moves[next_move].when_at;
    EXPECT_TRUE(wait_still()) << "the drill never came to rest";
    h.step(60);
    EXPECT_EQ(runner().origin()->name(), c.stops_at);
    EXPECT_EQ(runner().destanation(), nullptr);
    if (held) h.pointer_up(pointer);
    h.step();
    ASSERT_TRUE(wait_still());
  }
}

TEST_F(MazeTest, TimeRunningOutDuringAStepRestartsTheMazeAfreshAtTheStart) {
  auto& canvas = *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  const int way = mp::ways(start())[1].Napravlenie();
  h.press_key(mp::key_of(way));
  ASSERT_TRUE(wait_still());
  ASSERT_GE(trail().position_count(), 2);
  vetrik::VremiaController& clock = *h.component<vetrik::VremiaController>("/LevelMainCanvas/VremiaPanel");
  ASSERT_TRUE(step_until([&] { return clock.VsegoSec() - clock.Sec() < 0.15f; }, 60 * 62));
  h.press_key(mp::key_of(direction(runner().origin(), next(runner().origin(), mp::ways(runner().origin())[0].Napravlenie()))));
  ASSERT_TRUE(step_until([&] { return !active(mp::kGame); }, 300));
  EXPECT_TRUE(canvas.GameIsRestart() || active("/LevelMainCanvas/RestartGamePanel"));
  EXPECT_EQ(trail().position_count(), 1) << "the trail goes with the end of the game";
  EXPECT_FALSE(active("/LabirintGame/Maze/LabirintImage"));
  // The restart: the maze drawn anew, the drill at the start with an empty trail.
  canvas.ResumeFromRestartGame();
  ASSERT_TRUE(level1_play::start_game(h, level1_play::Game::Maze));
  EXPECT_TRUE(active("/LabirintGame/Maze/LabirintImage"));
  EXPECT_EQ(runner().origin(), start());
  EXPECT_LE(engine::distance(drill(), start()->world_position()), 1.0f);
  EXPECT_EQ(trail().position_count(), 1);
  EXPECT_EQ(runner().pred_object(), start());
}

TEST_F(MazeTest, ReachingTheExitWinsAndTheDialogueBeforeTheQuizFollows) {
  // The helper plays the maze to its exit; what remains to be checked is that the win leads on to
  // the dialogue and not to the restart panel.
  ASSERT_TRUE(mp::win_maze(h));
  EXPECT_TRUE(active("/QuizDialoguePanel"));
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
}

// The picture is drawn from the same text as the points: every tunnel it shows joins two junction
// points that have ways to each other, every way is a tunnel, and the exit is reachable.
TEST_F(MazeTest, ThePictureShowsExactlyTheJunctionGraphAndTheExitCanBeReached) {
  std::ifstream in(std::filesystem::path(VETRIK_CONTENT_DIR) / "pictures/games/maze/rock_maze.svg");
  std::stringstream svg;
  svg << in.rdbuf();
  const std::string text = svg.str();
  std::smatch m;
  // A file that could not be opened leaves the text empty, so this assertion fails then too,
  // before the sizes are read from the match.
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"re(<svg[^>]*width="([\d.]+)" height="([\d.]+)")re")));
  const float w = std::stof(m[1]);
  const float hgt = std::stof(m[2]);
  engine::SceneObject& picture = object("/LabirintGame/Maze/LabirintImage");
  const engine::Vec2 centre = picture.world_position();
  const engine::Vec2 scale = picture.lossy_scale();
  // Picture coordinates start at the top left with y growing downwards, while the world measures
  // from the middle with y growing upwards. In a picture 1000 wide and 600 high at scale 1, the
  // point (600, 200) lies 100 right of the centre and 100 above it.
  const auto world = [&](float x, float y) { return centre + engine::Vec2{(x - w / 2) * scale.x, (hgt / 2 - y) * scale.y}; };
  std::vector<engine::SceneObject*> points = h.scene().find_all_with_tag("PlaceLab");
  const auto point_at = [&](engine::Vec2 p) -> engine::SceneObject* {
    for (engine::SceneObject* o : points)
      if (vetrik::at_place(o->world_position(), p)) return o;
    return nullptr;
  };
  std::set<std::pair<engine::SceneObject*, engine::SceneObject*>> tunnels;
  // Only line elements with exactly these four attributes in this order count as tunnels; a line
  // with a further attribute is passed over. A change in how the picture is written therefore
  // needs a change here.
  const std::regex tunnel(R"re(<line x1="([-\d.]+)" y1="([-\d.]+)" x2="([-\d.]+)" y2="([-\d.]+)"/>)re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tunnel); it != std::sregex_iterator(); ++it) {
    engine::SceneObject* a = point_at(world(std::stof((*it)[1]), std::stof((*it)[2])));
    engine::SceneObject* b = point_at(world(std::stof((*it)[3]), std::stof((*it)[4])));
    ASSERT_TRUE(a && b) << "a tunnel of the picture ends where there is no junction point: " << it->str();
    EXPECT_NE(direction(a, b), 0) << a->name() << " has no way to " << b->name();
    EXPECT_NE(direction(b, a), 0) << b->name() << " has no way to " << a->name();
    // A tunnel is stored once for each direction because ways are one-sided. The set drops
    // repeats, so a tunnel drawn twice does not upset the count below.
    tunnels.insert({a, b});
    tunnels.insert({b, a});
  }
  std::size_t ways = 0;
  for (engine::SceneObject* p : points)
    for (const LabirintPlace& way : mp::ways(p)) {
      ++ways;
      EXPECT_TRUE(tunnels.count({p, way.PlaceObject()})) << p->name() << " to " << way.PlaceObject()->name() << " is not drawn";
    }
  // Every way has been looked up among the tunnels and every tunnel has ways in both directions,
  // so equal totals leave no room for a point that lists the same way twice.
  EXPECT_EQ(ways, tunnels.size());
  // An empty route stands for an exit that cannot be reached from the start.
  EXPECT_FALSE(mp::shortest_way(start(), game().image_place_end()).empty());
}

// Each fault is reported in level 1, at the object that holds it: a graph the drill cannot walk,
// an exit that is not the gas, a drill too slow for the clock or standing still, points the child
// cannot see or reach.
TEST(MazeContent, BrokenMazesAreReported) {
  const std::string panel = "prefabs/maze_panel.yaml";
  const std::string places = "prefabs/maze_places.yaml";
  const std::string game = "scenes/level1.yaml: /LabirintGame [LabirintGameController]: ";
  const std::string point = "scenes/level1.yaml: /LabirintGame/Maze/Places/";
  const std::string lonely =
      "- prefab: prefabs/maze_places.yaml\n        - name: Lonely\n          tag: PlaceLab\n          position: [900, 0]\n"
      "          components: [{LabirintPlaceController: {_puti: []}}]";
  const std::vector<game_test::BrokenContent> cases = {
      {"a junction point no path reaches", {{panel, "- prefab: prefabs/maze_places.yaml", lonely}},
       "scenes/level1.yaml: /LabirintGame/Maze/Lonely [LabirintGameController]: is a junction point that no path from "
       "the start reaches"},
      {"an exit that cannot be reached",
       {{panel, "- prefab: prefabs/maze_places.yaml", lonely}, {panel, "_endPlace: Maze/Places/Exit1", "_endPlace: Maze/Lonely"}},
       game + "the exit of maze 0 cannot be reached from the start"},
      {"a step over a junction point", {{places, "{_placeObject: ../P0_1, _napravlenie: 3}", "{_placeObject: ../P0_2, _napravlenie: 3}"}},
       point + "P0_0 [LabirintGameController]: has a way to \"P0_2\" that steps over the junction point \"P0_1\""},
      {"a way that does not go its direction", {{places, "{_placeObject: ../P0_1, _napravlenie: 3}", "{_placeObject: ../P0_1, _napravlenie: 4}"}},
       point + "P0_0 [LabirintGameController]: has a way to \"P0_1\" that does not lead straight in its direction 4"},
      {"a direction outside 1 to 4", {{places, "{_placeObject: ../P0_1, _napravlenie: 3}", "{_placeObject: ../P0_1, _napravlenie: 7}"}},
       point + "P0_0 [LabirintGameController]: has a way to \"P0_1\" that does not lead straight in its direction 7"},
      {"a way with no way back", {{places, "{_placeObject: ../P0_0, _napravlenie: 1}", "{_placeObject: ../P0_2, _napravlenie: 3}"}},
       point + "P0_1 [LabirintGameController]: has no way back to \"P0_0\""},
      {"an exit off the junction points", {{panel, "_endPlace: Maze/Places/Exit1", "_endPlace: Maze/LabirintImage"}},
       game + "the exit of maze 0 is not a junction point"},
      {"a start off the junction points", {{panel, "_origin: ../Places/Start", "_origin: ../LabirintImage"}},
       "scenes/level1.yaml: /LabirintGame/Maze/LabImage [LabirintGameController]: starts at \"LabirintImage\", not a "
       "junction point tagged PlaceLab"},
      {"no maze", {{panel, "\n          - {_imageLabirint: pictures/games/maze/rock_maze.svg, _endPlace: Maze/Places/Exit1}", " []"}},
       game + "has no maze"},
      // The drill's corner next to the gas is a dead end: winning there, short of the gas drawn.
      {"an exit where the picture shows no gas", {{panel, "_endPlace: Maze/Places/Exit1", "_endPlace: Maze/Places/P4_7"}},
       game + "the exit of maze 0 is \"P4_7\", where the picture shows no gas"},
      // The points as a maze text with two exits would make them, had the tool not refused it.
      {"a second gas that wins nothing",
       {{places, "name: P4_7\n      tag: PlaceLab\n      position: [450, -195]\n      components:\n        - LabirintPlaceController:\n",
         "name: P4_7\n      tag: PlaceLab\n      position: [450, -195]\n      components:\n        - LabirintPlaceController:\n"
         "            _estGaz: true\n"}},
       point + "P4_7 [LabirintGameController]: shows the gas (_estGaz) but is no maze's exit: reaching it would win nothing"},
      {"a second maze whose exit is the start",
       {{panel, "_endPlace: Maze/Places/Exit1}", "_endPlace: Maze/Places/Exit1}\n          - {_imageLabirint: pictures/games/maze/rock_maze.svg, _endPlace: Maze/Places/Start}"}},
       game + "the exit of maze 1 is \"Start\", where the picture shows no gas"},
      {"a drill that stands still", {{panel, "{_origin: ../Places/Start,", "{_lineDrawSpeed: -6, _origin: ../Places/Start,"}},
       "/LabirintGame/Maze/LabImage [LabirintGameController]: the drill's _lineDrawSpeed is -6"},
      {"a drill with no step time", {{panel, "{_origin: ../Places/Start,", "{_lineDrawSpeed: 0, _origin: ../Places/Start,"}},
       "/LabirintGame/Maze/LabImage [LabirintGameController]: the drill's _lineDrawSpeed is 0"},
      // 6 s a step: the 17 steps of the shortest way and its 4 stops take 106 s of the minute.
      {"a drill too slow for the clock", {{panel, "{_origin: ../Places/Start,", "{_lineDrawSpeed: 150, _origin: ../Places/Start,"}},
       game + "the shortest way to the exit of maze 0 takes 106 s at the drill's pace (6 s a step, 1 s to choose at each "
              "stop), more than the 60 s on the clock"},
      {"a drill no finger can catch", {{panel, "CircleCollider: {_radius: 70", "CircleCollider: {_radius: 0"}},
       point + "Start [LabirintGameController]: the drill on this junction point has no size"},
      // The top line of points under the shell's clock and buttons, which take the taps there.
      {"the maze moved up off the board", {{panel, "    - name: Maze\n", "    - name: Maze\n      position: [0, 150]\n"}},
       point + "P0_8 [LabirintGameController]: the drill on this junction point lies beyond the board /LabirintGame"},
      {"the panel moved down off the screen", {{"scenes/level1.yaml", "position: [0, -40]", "position: [0, -200]"}},
       point + "Exit1 [LabirintGameController]: the drill on this junction point lies beyond the picture's edge"},
      {"the picture moved off the points",
       {{panel, "        - name: LabirintImage\n", "        - name: LabirintImage\n          position: [0, 200]\n"}},
       point + "P5_0 [LabirintGameController]: lies off the picture of maze 0: the drill would stand on no tunnel"},
  };
  game_test::expect_reported(VETRIK_CONTENT_DIR, cases);
}

// A maze far larger than any board holds is not walked point against point: the check says it could
// not decide, and returns.
TEST(MazeContent, AMazeTooLargeToProveIsLeftUndecided) {
  game_test::ContentCopy content(VETRIK_CONTENT_DIR);
  std::string crowd = "- prefab: prefabs/maze_places.yaml\n        - name: Crowd\n          children:\n";
  for (int k = 0; k < 1000; ++k)
    crowd += "            - {name: C" + std::to_string(k) + ", tag: PlaceLab, position: [" + std::to_string(k) +
             ", 500], components: [{LabirintPlaceController: {_puti: []}}]}\n";
  crowd.pop_back();
  ASSERT_TRUE(content.apply({"prefabs/maze_panel.yaml", "- prefab: prefabs/maze_places.yaml", crowd}));
  const std::vector<std::string> problems = content.problems();
  std::vector<std::string> maze;
  for (const std::string& p : problems)
    if (p.find("[LabirintGameController]") != std::string::npos) maze.push_back(p);
  ASSERT_EQ(maze.size(), 1u) << game_test::joined(maze);
  EXPECT_EQ(maze[0],
            "scenes/level1.yaml: /LabirintGame [LabirintGameController]: could not decide within the check's bound "
            "whether its 1054 junction points (more than 1000) make a maze a child can finish");
}

}  // namespace
