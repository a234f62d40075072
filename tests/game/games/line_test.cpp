// The link line shared by the line-drawing games: its ends follow the objects it links, and once a
// game has set DelLine every line shrinks towards its start and removes itself; the pair marker's
// fields as scene files write them.
#include <gtest/gtest.h>

#include <string>

#include "games/register_game_types.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "games/lines/index.h"
#include "games/common/line.h"
#include "platform/headless/harness.h"

namespace {

using engine::Vec2;
using vetrik::Line;

class LineTest : public ::testing::Test {
 protected:
  LineTest() { vetrik::register_game_types(); }
  void SetUp() override {
    engine::Scene& s = h.new_scene();
    game = &s.create_object("Game");
    game->set_local_position({-500, 0});
    a = &s.create_object("A", game);
    a->set_world_position({-200, 100});
    b = &s.create_object("B", game);
    b->set_world_position({400, -200});
  }
  void TearDown() override {
    Line::DelLine(false);
    Line::LineDrawSpeed(0);
  }
  // A line as the games make it: a child of the game's object, two world positions.
  Line& line(engine::SceneObject* from, engine::SceneObject* to, Vec2 free_end = {}, const char* name = "Line0") {
    engine::SceneObject& o = h.scene().create_object(name, game);
    auto& r = o.add_component<engine::LineRenderer>();
    r.set_positions({from ? from->world_position() : Vec2{}, to ? to->world_position() : free_end});
    Line& l = o.add_component<Line>();
    l.SviazObject(from);
    l.SviazObject_2(to);
    return l;
  }
  // A line removes itself, and is freed at the end of that frame: it is looked for by name.
  bool alive(const char* name) { return h.find(std::string("/Game/") + name) != nullptr; }
  static engine::LineRenderer& renderer(Line& l) { return *l.object().get_component<engine::LineRenderer>(); }
  // Sets the game's end as the games do, from the frame time.
  void end_game() {
    Line::LineDrawSpeed(h.engine().time().delta_time() * 17.77f);
    Line::DelLine(true);
  }

  engine::Harness h;
  engine::SceneObject* game = nullptr;
  engine::SceneObject* a = nullptr;
  engine::SceneObject* b = nullptr;
};

TEST_F(LineTest, EndsFollowTheObjectsTheyLink) {
  Line& l = line(a, b);
  Line& half = line(a, nullptr, {0, 0});
  h.step();
  a->set_world_position({-100, 50});
  b->set_local_position(b->local_position() + Vec2{30, 40});
  game->set_local_position({-450, 10});
  h.step();
  EXPECT_EQ(renderer(l).position(0), a->world_position());
  EXPECT_EQ(renderer(l).position(1), b->world_position());
  // An end without an object stays where it was put (the pointer's end of a line being drawn).
  EXPECT_EQ(renderer(half).position(0), a->world_position());
  EXPECT_EQ(renderer(half).position(1), Vec2(0, 0));
  // Without DelLine nothing shrinks or goes away.
  h.step(120);
  EXPECT_FALSE(l.object().destroyed());
  EXPECT_EQ(renderer(l).position(1), b->world_position());
}

TEST_F(LineTest, DelLineShrinksEveryLineTowardsItsStartUntilItRemovesItself) {
  Line& linked = line(a, b);
  line(a, nullptr, {300, 300}, "Line1");
  h.step();
  end_game();
  float last = engine::distance(a->world_position(), b->world_position());
  int frames = 0;
  while (alive("Line0") && frames < 100) {
    h.step();
    ++frames;
    // The start atom keeps drifting; the line shrinks towards wherever it is.
    a->set_world_position(a->world_position() + Vec2{3, 0});
    if (!alive("Line0")) break;
    const Vec2 p0 = renderer(linked).position(0), p1 = renderer(linked).position(1);
    const float length = engine::distance(p0, p1);
    EXPECT_LT(length, last) << "frame " << frames;
    last = length;
    EXPECT_LT(engine::distance(linked.object().world_position(), p1), 0.01f);
  }
  // The step is a fixed share of the line per frame: the same number of frames at any length.
  EXPECT_GE(frames, 9);
  EXPECT_LE(frames, 12);
  EXPECT_FALSE(alive("Line1"));
  // The linked objects stay.
  EXPECT_NE(h.find("/Game/A"), nullptr);
  EXPECT_NE(h.find("/Game/B"), nullptr);
}

TEST_F(LineTest, ALineMadeWhileDelLineIsSetShrinksToo) {
  h.step();
  end_game();
  line(b, a);
  h.step(15);
  EXPECT_FALSE(alive("Line0"));
  // Cleared again, the next game's lines stay.
  Line::DelLine(false);
  Line& next = line(a, b);
  h.step(30);
  EXPECT_FALSE(next.object().destroyed());
}

TEST(LineTypes, SceneFilesWriteTheLinesAndPairMarkersFields) {
  vetrik::register_game_types();
  const auto& registry = engine::TypeRegistry::global();
  for (const auto& [type, fields] :
       std::vector<std::pair<const char*, std::vector<const char*>>>{{"Line", {"_sviazObject", "_sviazObject_2"}},
                                                                     {"Index", {"_ind", "_estVybran"}}}) {
    const engine::TypeInfo* info = registry.find(type);
    ASSERT_NE(info, nullptr) << type;
    for (const char* f : fields) EXPECT_NE(info->field(f), nullptr) << type << "." << f;
  }
}

}  // namespace
