// The gas molecule in the real level 2: the deal of atoms onto the pictures, drawing right and
// wrong links and the lines that do not count, the same with the keys alone, the end with the lines
// shrinking away, the restart after two mistakes, the atoms' drifting and pushing off, and content
// the game cannot be played with.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/application_controller.h"
#include "game/contract_cases.h"
#include "game/games/molecule_fixture.h"
#include "game/key_play.h"
#include "engine/render/sprite_renderer.h"

namespace {

using molecule_test::Kind;
using molecule_test::kGame;
using molecule_test::kRestart;

// Each test starts from the real level played up to the open molecule game, then drives it with
// pointer drags and frame steps and reads back atoms, lines, sounds and the canvas's mistake
// count. Pictures are looked up by kind, since the deal decides which picture shows which atom.
// The game and the canvas keep the state of one round, so drags within a test build on each other.
// The line-removal flag is static and outlives a scene, which is why the fixture's destructor
// clears it.
class MoleculeTest : public molecule_test::MoleculeFixture {
 protected:
  // A fatal failure while reaching the game also stops the test body, because gtest skips it once
  // SetUp has failed fatally.
  void SetUp() override { reach_molecule(); }
};

TEST_F(MoleculeTest, DealsOneCarbonFourHydrogensAndWrongAtomsOnTheRest) {
  std::map<std::string, int> letters;
  for (engine::SceneObject* o : game().AtomsImages()) {
    const vetrik::Atom& a = atom(o).Atom();
    ++letters[a.Text()];
    EXPECT_FALSE(atom(o).EstVybran());
    EXPECT_EQ(o->get_component<engine::SpriteRenderer>()->sprite(), a.Image());
    EXPECT_EQ(o->find_child("Text")->get_component<engine::Text>()->text(), a.Text());
  }
  EXPECT_EQ(game().AtomsImages().size(), 9u);
  EXPECT_EQ(letters["C"], 1);
  EXPECT_EQ(letters["H"], 4);
  int wrong = 0;
  // Indexing the map gives 0 for a letter that was not dealt, so only the sum matters: 9 pictures
  // less 1 carbon and 4 hydrogens leaves 4 wrong atoms, whichever of these letters they show.
  for (const char* w : {"O", "N", "S", "Cl"}) wrong += letters[w];
  EXPECT_EQ(wrong, 4);
}

TEST_F(MoleculeTest, ARightLinkStaysGreenFollowsItsAtomsAndWorksEitherWayRound) {
  engine::SceneObject* c = picture(Kind::Central);
  engine::SceneObject* h1 = picture(Kind::Partner, 0);
  engine::SceneObject* h2 = picture(Kind::Partner, 1);
  drag(c, h1);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(sounds(0), 1);
  EXPECT_EQ(sounds(1), 1);
  EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
  EXPECT_TRUE(atom(c).EstVybran());
  EXPECT_TRUE(atom(h1).EstVybran());
  // The first line's renderer is kept so that the same line can be checked again after the second
  // link is drawn.
  auto* line = lines()[0]->get_component<engine::LineRenderer>();
  EXPECT_EQ(lines()[0]->name(), "Line0");
  EXPECT_EQ(line->start_color(), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(line->start_width(), 30);
  // Drawn from a partner to the central atom, once the first is judged.
  drag(h2, c);
  EXPECT_EQ(game().CurrLines(), 2);
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[1]->name(), "Line1");
  // The atoms drift during this second, so ends that still match their current positions show that
  // the lines are updated and not left where they were drawn. Point 0 belongs to the atom the drag
  // began on, which is the partner for the second line.
  h.step_seconds(1);
  EXPECT_EQ(line->position(0), c->world_position());
  EXPECT_EQ(line->position(1), h1->world_position());
  auto* back = lines()[1]->get_component<engine::LineRenderer>();
  EXPECT_EQ(back->position(0), h2->world_position());
  EXPECT_EQ(back->position(1), c->world_position());
}

// Presses and releases that make no link leave nothing behind: no line, no end sound, no mistake.
TEST_F(MoleculeTest, LinesThatLinkNothingGoAwayWithoutASoundOrAMistake) {
  engine::SceneObject* c = picture(Kind::Central);
  engine::SceneObject* h1 = picture(Kind::Partner, 0);
  engine::SceneObject* h2 = picture(Kind::Partner, 1);
  drag(c, h1);
  const int starts = sounds(0), ends = sounds(1);
  const engine::Vec2 corner = object(kGame).transform_point({-820, 420});
  struct Case {
    const char* what;
    std::function<void()> act;
    int starts;
  };
  const std::vector<Case> cases = {
      {"a press on empty space", [&] { drag(corner, c); }, 0},
      {"a press on a linked partner", [&] { drag(h1, c); }, 0},
      {"a release on empty space", [&] { drag(c->world_position(), nullptr, corner); }, 1},
      {"a release on the start atom", [&] { drag(h2, h2); }, 1},
      {"a release on a second partner", [&] { drag(h2, picture(Kind::Partner, 2)); }, 1},
      {"a release on a linked partner", [&] { drag(c, h1); }, 1},
      {"a wrong atom to a partner", [&] { drag(picture(Kind::Wrong), h2); }, 1},
      {"a press and its release in one frame",
       [&] {
         h.pointer_down(h2->world_position());
         h.pointer_up(h2->world_position());
         h.step();
       },
       1},
  };
  int expected_starts = starts;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.act();
    expected_starts += k.starts;
    EXPECT_EQ(sounds(0), expected_starts);
    EXPECT_EQ(sounds(1), ends);
    EXPECT_EQ(lines().size(), 1u) << "no line is left hanging";
    EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
    EXPECT_EQ(game().CurrLines(), 1);
  }
}

TEST_F(MoleculeTest, AWrongLinkTurnsRedCountsAMistakeGoesAwayAndTheSecondRestarts) {
  engine::SceneObject* c = picture(Kind::Central);
  engine::SceneObject* wrong = picture(Kind::Wrong);
  drag(c, wrong);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0]->get_component<engine::LineRenderer>()->start_color(), (engine::Color{1, 0, 0, 1}));
  // A wrong atom is not marked as chosen, so it can be linked wrongly again, as the second half of
  // the test does.
  EXPECT_FALSE(atom(wrong).EstVybran());
  // Ignored while the red line shows.
  drag(c, picture(Kind::Partner));
  EXPECT_EQ(game().CurrLines(), 0);
  // The mistake is checked only after the red line has had its second to go; by then the game must
  // accept drags again.
  h.step_seconds(1);
  EXPECT_EQ(canvas().GetKolvoOshibok(), 1);
  EXPECT_TRUE(lines().empty());
  EXPECT_FALSE(game().DoNot());
  // The same wrong atom again, from its side.
  drag(wrong, c);
  // The limit is in frames: at 60 a second, 600 allow ten seconds for the second mistake to bring
  // up the restart panel.
  ASSERT_TRUE(step_until([&] { return active(kRestart); }, 600));
  EXPECT_FALSE(active(kGame));
  EXPECT_FALSE(vetrik::Line::DelLine());
  EXPECT_TRUE(lines().empty());
}

TEST_F(MoleculeTest, FourRightLinksWinAndTheLinesShrinkTowardsTheirStartsAndVanish) {
  engine::SceneObject* c = picture(Kind::Central);
  for (int k = 0; k < 3; ++k) drag(c, picture(Kind::Partner, k));
  // The last one drawn from the partner: it shrinks towards the partner.
  engine::SceneObject* last = picture(Kind::Partner, 3);
  drag(last, c);
  EXPECT_EQ(game().CurrLines(), 4);
  h.step_seconds(1.05f);
  EXPECT_TRUE(vetrik::Line::DelLine());
  auto* shrinking = lines().at(3)->get_component<engine::LineRenderer>();
  h.step(3);
  EXPECT_EQ(shrinking->position(0), last->world_position());
  EXPECT_LT(engine::distance(shrinking->position(0), shrinking->position(1)),
            engine::distance(last->world_position(), c->world_position()));
  // No further line while the end runs.
  drag(c, picture(Kind::Wrong));
  EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
  h.step(20);
  EXPECT_TRUE(lines().empty());
  ASSERT_TRUE(step_until([&] { return active("/NumbersDialoguePanel"); }, 300));
  EXPECT_FALSE(vetrik::Line::DelLine());
}

TEST_F(MoleculeTest, PausingWhileALineIsDrawnRemovesIt) {
  engine::SceneObject* c = picture(Kind::Central);
  // The press and move are sent by hand, because a full drag would also release the pointer and
  // leave no unfinished line to pause on.
  h.pointer_down(c->world_position());
  h.step();
  h.pointer_move({0, 0});
  h.step();
  ASSERT_EQ(lines().size(), 1u);
  vetrik::ApplicationController::DoNot(true);
  h.step();
  EXPECT_TRUE(lines().empty());
  // The release lands on a partner that would have made a right link. It comes during the pause
  // and must not be kept and judged once the pause ends, hence the checks after resuming.
  h.pointer_up(picture(Kind::Partner)->world_position());
  h.step();
  vetrik::ApplicationController::DoNot(false);
  h.step();
  EXPECT_EQ(game().CurrLines(), 0);
  EXPECT_EQ(sounds(1), 0);
}

class MoleculeKeysTest : public MoleculeTest {
 protected:
  engine::SceneObject& frame() { return object(std::string(kGame) + "/Ramka"); }
  bool frame_to(engine::SceneObject* atom) {
    return key_play::frame_to(h, [&] { return game().AtomUnderFrame(); }, atom);
  }
  // Return on one atom, the frame walked to the other, Return on it.
  void key_link(engine::SceneObject* from, engine::SceneObject* to) {
    ASSERT_TRUE(frame_to(from));
    h.press_key(engine::Key::Return);
    ASSERT_TRUE(frame_to(to));
    h.press_key(engine::Key::Return);
  }
  // The atoms drift on after the frame has followed them in a frame: a step's way at most.
  static bool on(engine::Vec2 point, const engine::SceneObject* atom) {
    return engine::distance(point, atom->world_position()) < 5;
  }
};

TEST_F(MoleculeKeysTest, TheKeysAloneLinkEitherWayRoundWithTheFrameAndTheLineFollowingTheAtoms) {
  EXPECT_FALSE(frame().active_self()) << "the Return that closed the rules shows no frame";
  engine::SceneObject* c = picture(Kind::Central);
  ASSERT_TRUE(frame_to(c));
  EXPECT_TRUE(frame().active_self());
  h.step(30);
  EXPECT_TRUE(on(frame().world_position(), c)) << "the frame keeps to its drifting atom";
  h.press_key(engine::Key::Return);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(sounds(0), 1);
  engine::SceneObject* h1 = picture(Kind::Partner, 0);
  ASSERT_TRUE(frame_to(h1));
  h.step(30);
  auto* line = lines()[0]->get_component<engine::LineRenderer>();
  EXPECT_TRUE(on(line->position(0), c));
  EXPECT_TRUE(on(line->position(1), h1)) << "while choosing, the line ends on the atom in the frame";
  h.press_key(engine::Key::Return);
  EXPECT_EQ(game().CurrLines(), 1);
  EXPECT_EQ(sounds(1), 1);
  EXPECT_EQ(line->start_color(), game().ColorPrav());
  EXPECT_TRUE(atom(h1).EstVybran());
  // From a partner to the central atom.
  key_link(picture(Kind::Partner, 1), c);
  EXPECT_EQ(game().CurrLines(), 2);
  // A wrong link, and Return while its line is red starts nothing.
  engine::SceneObject* wrong = picture(Kind::Wrong);
  key_link(c, wrong);
  ASSERT_EQ(lines().size(), 3u);
  EXPECT_EQ(lines()[2]->get_component<engine::LineRenderer>()->start_color(), (engine::Color{1, 0, 0, 1}));
  const int starts = sounds(0);
  h.press_key(engine::Key::Return);
  EXPECT_EQ(sounds(0), starts) << "the keys wait for the red line";
  h.step_seconds(1);
  EXPECT_EQ(canvas().GetKolvoOshibok(), 1);
  EXPECT_EQ(lines().size(), 2u);
  for (int k = 2; k < 4; ++k) key_link(c, picture(Kind::Partner, k));
  EXPECT_EQ(game().CurrLines(), 4);
  h.step_seconds(1.05f);  // the win's moment shows the finished board
  EXPECT_FALSE(frame().active_self()) << "the frame goes as the game ends";
  ASSERT_TRUE(step_until([&] { return active("/NumbersDialoguePanel"); }, 300));
}

// Returns that make no link leave nothing behind: no line, no end sound, no mistake.
TEST_F(MoleculeKeysTest, KeyLinksThatLinkNothingGoAwayWithoutASoundOrAMistake) {
  engine::SceneObject* c = picture(Kind::Central);
  engine::SceneObject* h1 = picture(Kind::Partner, 0);
  engine::SceneObject* h2 = picture(Kind::Partner, 1);
  key_link(c, h1);
  const int ends = sounds(1);
  struct Case {
    const char* what;
    engine::SceneObject* from;
    engine::SceneObject* to;  // nullptr: Return is pressed once, on `from`
    int starts;
  };
  const std::vector<Case> cases = {
      {"Return on a linked partner", h1, nullptr, 0},
      {"Return twice on one atom", h2, h2, 1},
      {"a partner to a second partner", h2, picture(Kind::Partner, 2), 1},
      {"the central atom to a linked partner", c, h1, 1},
      {"a wrong atom to a partner", picture(Kind::Wrong), h2, 1},
  };
  int expected_starts = sounds(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.to) {
      key_link(k.from, k.to);
    } else {
      ASSERT_TRUE(frame_to(k.from));
      h.press_key(engine::Key::Return);
    }
    expected_starts += k.starts;
    EXPECT_EQ(sounds(0), expected_starts);
    EXPECT_EQ(sounds(1), ends);
    EXPECT_EQ(lines().size(), 1u) << "no line is left hanging";
    EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
    EXPECT_EQ(game().CurrLines(), 1);
  }
}

TEST_F(MoleculeKeysTest, APauseTakesALineStartedWithTheKeysAway) {
  engine::SceneObject* c = picture(Kind::Central);
  ASSERT_TRUE(frame_to(c));
  h.press_key(engine::Key::Return);
  ASSERT_TRUE(frame_to(picture(Kind::Partner)));
  ASSERT_EQ(lines().size(), 1u);
  canvas().Pause();
  h.step();
  EXPECT_TRUE(lines().empty());
  canvas().Resume();
  h.step();
  h.press_key(engine::Key::Return);
  EXPECT_EQ(game().CurrLines(), 0) << "after the pause Return starts a line anew";
  EXPECT_EQ(sounds(1), 0);
  ASSERT_EQ(lines().size(), 1u);
  h.press_key(engine::Key::Return);
  EXPECT_TRUE(lines().empty()) << "Return on the atom it starts on ends it there, linking nothing";
}

// Drifting for a minute, pushed off one another again and again, every ball stays wholly on the
// board's light field every frame. Each seed's atoms come up to the sides it names (within the five
// units of an arrival): the bottom side's targets put a ball on the field's edge, a push-off the others.
TEST_F(MoleculeTest, EveryBallStaysOnTheBoardWhileTheAtomsDrift) {
  enum Side { kLeft, kRight, kBottom, kTop };
  const char* names[] = {"left", "right", "bottom", "top"};
  const struct {
    std::uint32_t seed;
    std::vector<Side> reached;
  } cases[] = {{3, {kRight, kBottom, kTop}}, {16, {kLeft, kBottom, kTop}}, {69, {kRight, kBottom}}, {153, {kRight, kBottom}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    vetrik::ApplicationController::Reset();
    h.engine().random().seed(c.seed);
    ASSERT_NO_FATAL_FAILURE(reach_molecule());
    std::vector<float> closest(4, -1e9f);
    for (int frame = 0; frame < 60 * 60; ++frame) {
      h.step();
      for (engine::SceneObject* o : game().AtomsImages()) {
        const std::vector<float> over = overshoot(o);
        for (int side = kLeft; side <= kTop; ++side) {
          closest[side] = std::max(closest[side], over[side]);
          ASSERT_LE(over[side], 0.01f) << o->name() << " over the " << names[side] << " side at frame " << frame;
        }
      }
    }
    for (Side side : c.reached) EXPECT_GT(closest[side], -6) << "the atoms never came up to the " << names[side] << " side";
  }
}

// Only the two atoms of the test take part: the others are put away.
class AtomMotionTest : public MoleculeTest {
 protected:
  void SetUp() override {
    MoleculeTest::SetUp();
    a = game().AtomsImages()[0];
    b = game().AtomsImages()[1];
    for (engine::SceneObject* o : game().AtomsImages())
      if (o != a && o != b) o->set_active(false);
  }
  static void leg(engine::SceneObject* o, engine::Vec2 from, engine::Vec2 to) {
    o->set_local_position(from);
    atom(o).Origin(from);
    atom(o).Destanation(to);
    atom(o).Counter(0);
  }
  // A random target by a side of the 1700 x 900 board, 150 units in; the bottom side's put the
  // 72-unit ball on the edge of the field within the board's frame, 24 units wide.
  static bool on_side(engine::Vec2 p) { return p.x == -700 || p.x == 700 || p.y == 300 || p.y == -354; }
  engine::SceneObject* a = nullptr;
  engine::SceneObject* b = nullptr;
};

TEST_F(AtomMotionTest, AnAtomDriftsAt200UnitsASecondAndTakesANewLegAtItsTarget) {
  b->set_active(false);
  leg(a, {-600, 0}, {600, 0});
  h.step(60);
  EXPECT_NEAR(a->local_position().x, -400, 4);
  EXPECT_NEAR(a->local_position().y, 0, 0.01);
  // At its target, after six seconds in all, it is off to a random point by a side of the board.
  ASSERT_TRUE(step_until([&] { return atom(a).Destanation() != engine::Vec2(600, 0); }, 60 * 6));
  EXPECT_NEAR(a->local_position().x, 600, 5);
  EXPECT_EQ(atom(a).Origin(), a->local_position());
  const engine::Vec2 next = atom(a).Destanation();
  EXPECT_TRUE(on_side(next)) << next.x << ", " << next.y;
}

// Head on, each atom sends the other away from it until its target is out of the middle band (its
// leg's start, stepped by their distance), but never so far that its ball would leave the board.
TEST_F(AtomMotionTest, TouchingAtomsBothChangeCourseAtOnce) {
  struct Case {
    const char* name;
    engine::Vec2 a_from, a_to, b_from, b_to;
    float a_target_x, b_target_x;  // the least distance out, or the field's edge for the ball
  };
  const Case cases[] = {
      {"in the middle of the band", {-300, 200}, {300, 200}, {300, 200}, {-300, 200}, -650, 650},
      // B's leg began just inside the band: one step of about 144 would put its ball over the right side.
      {"by the band's right end", {400, 200}, {700, 200}, {640, 200}, {-700, 200}, -650, 754},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    leg(a, c.a_from, c.a_to);
    leg(b, c.b_from, c.b_to);
    ASSERT_TRUE(step_until([&] { return atom(a).Origin() != c.a_from; }, 200));
    EXPECT_NE(atom(b).Origin(), c.b_from);
    EXPECT_EQ(atom(a).Counter(), 0);
    EXPECT_LT(atom(a).Destanation().x, a->local_position().x);
    EXPECT_GT(atom(b).Destanation().x, b->local_position().x);
    EXPECT_LE(atom(a).Destanation().x, c.a_target_x);
    EXPECT_GE(atom(b).Destanation().x, c.b_target_x);
    for (engine::SceneObject* o : {a, b}) {
      EXPECT_GE(atom(o).Destanation().x, -754) << o->name();
      EXPECT_LE(atom(o).Destanation().x, 754) << o->name();
    }
    // Till both are on their way back, no ball crosses the board's frame.
    for (int frame = 0; frame < 60 * 3; ++frame) {
      h.step();
      for (engine::SceneObject* o : {a, b})
        for (float over : overshoot(o)) ASSERT_LE(over, 0.01f) << o->name() << " at frame " << frame;
    }
  }
}

TEST_F(AtomMotionTest, TwoAtomsOnOneSpotEachTakeANewRandomLeg) {
  leg(a, {0, 200}, {0, 200});
  leg(b, {0, 200}, {0, 200});
  h.step(2);
  for (engine::SceneObject* o : {a, b}) {
    const engine::Vec2 next = atom(o).Destanation();
    EXPECT_TRUE(on_side(next)) << next.x << ", " << next.y;
  }
}

// Molecules that cannot be built or are built at once, atoms a child cannot tell apart, and balls
// that start on one another or drift where the child cannot see or reach them.
TEST(MoleculeContent, BadMoleculesAreReported) {
  const std::string level = "scenes/level2.yaml";
  const std::string carbon = "{_image: pictures/games/molecule/atom_carbon.svg, _estPrav: true, _estOsnovnoy: true, _text: \"C\"}";
  const std::string hydrogen = "{_image: pictures/games/molecule/atom_hydrogen.svg, _estPrav: true, _text: \"H\"}";
  const std::string wrong =
      "          - {_image: pictures/games/molecule/atom_oxygen.svg, _text: \"O\"}\n"
      "          - {_image: pictures/games/molecule/atom_nitrogen.svg, _text: \"N\"}\n"
      "          - {_image: pictures/games/molecule/atom_sulphur.svg, _text: \"S\"}\n"
      "          - {_image: pictures/games/molecule/atom_chlorine.svg, _text: \"Cl\"}\n";
  const std::string panel = "prefabs/molecule_panel.yaml";
  game_test::expect_reported(
      VETRIK_SOURCE_DIR "/content",
      {
          {"no central atom", {{level, "_estOsnovnoy: true, ", ""}}, "has 0 central right atoms"},
          {"two central atoms", {{level, hydrogen, carbon}}, "has 2 central right atoms"},
          {"no right partner", {{level, hydrogen, "{_image: pictures/games/molecule/atom_hydrogen.svg, _text: \"H\"}"}},
           "has no right partner atom"},
          {"too few pictures", {{panel, "rows: 3", "rows: 1"}}, "has 3 atom pictures for right atoms that need 5"},
          {"no wrong atom for the spare pictures", {{level, wrong, ""}}, "and no wrong atom to show"},
          {"a ball that does not push off", {{panel, "_isTrigger: true", "_isTrigger: false"}}, "is not a trigger"},
          {"a board over the lines", {{panel, "_sortingOrder: -2", "_sortingOrder: 0"}}, "would hide the link lines"},
          {"a ball without its letter", {{panel, "name: Text\n", "name: Letter\n"}}, "needs a child \"Text\""},
          {"no key frame", {{panel, ", _ramkaGO: Ramka", ""}}, "_ramkaGO is not set: the key frame cannot be shown"},
          {"no links to win", {{level, "_nextPanelGO: /NumbersDialoguePanel\n", "_nextPanelGO: /NumbersDialoguePanel\n        _countEndGame: 0\n"}},
           "_countEndGame is 0: the win is counted after each right link, so it would never come"},
          {"more links to win than hydrogens", {{level, "_nextPanelGO: /NumbersDialoguePanel\n", "_nextPanelGO: /NumbersDialoguePanel\n        _countEndGame: 5\n"}},
           "needs 5 right links to win but has 4 partner pictures"},
          // Four balls: the carbon takes one, and three hydrogens are dealt for the four links to win.
          {"more links to win than the balls hold",
           {{panel, "rows: 3", "rows: 1"}, {panel, "columns: 3", "columns: 4"}, {panel, "spacing: [480, 250]", "spacing: [300, 250]"}},
           "needs 4 right links to win but has 3 partner pictures"},
          {"a wrong atom drawn as hydrogen", {{level, "atom_oxygen.svg", "atom_hydrogen.svg"}},
           "_atoms entry 2 \"O\" has the same picture as _atoms entry 1 \"H\""},
          {"a wrong atom marked central", {{level, "atom_oxygen.svg, _text: \"O\"}", "atom_oxygen.svg, _estOsnovnoy: true, _text: \"O\"}"}},
           "_atoms entry 2 \"O\" is a wrong atom marked central (_estOsnovnoy)"},
          {"chlorine lettered as carbon", {{level, "_text: \"Cl\"", "_text: \"C\""}},
           "_atoms entry 5 \"C\" has the same letter as _atoms entry 0 \"C\" («C»): a child cannot tell them apart"},
          // The field left for the balls' centres is a point: all nine stay on it, the top one alone reachable.
          {"the key frame's picture as the board", {{panel, "_sprite: pictures/games/molecule/board.svg", "_sprite: pictures/games/molecule/frame.svg"}},
           "/MolekulaGazGame/Atoms/Atom1 [MolekulaGazGameController]: the ball (radius 72) does not fit on the field of "
           "/MolekulaGazGame/BackImage"},
          // The balls' field reaches up under the shell's clock and buttons, which take the taps there.
          {"the balls' layer off the board's centre",
           {{panel, "    - name: Atoms\n", "    - name: Atoms\n      position: [0, 200]\n"}},
           "/MolekulaGazGame/Atoms/Atom1 [MolekulaGazGameController]: drifts beyond /MolekulaGazGame/BackImage as it is drawn"},
      });
}

}  // namespace
