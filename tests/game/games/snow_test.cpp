// Finding Vetrik under the snow, the first game of the real level 1: the layout, what a tap on each
// kind of heap shows, the win with any of the three taps, the restart after three taps without him,
// the taps that count nothing, the keys, and the contents a check must refuse.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "game/contract_cases.h"
#include "game/snow_play.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "level/level_canvas_controller.h"

namespace {

using snow_play::kGame;
using vetrik::Sneg;
using vetrik::SnegImageController;

// A lost round ends on this panel. A won one must leave it inactive, which is how the tests tell
// the two endings apart, since the game's own panel closes in both.
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
// The text here reads as taps spent over taps allowed, so "2/3" after two counted taps. The tap
// that finds Vetrik is counted like the others.
constexpr const char* kCounter = "/LevelMainCanvas/OshibkiPanel/KolvoText";
// The dialogue the game leads to once Vetrik is found.
constexpr const char* kNext = "/MineralsDialoguePanel";

// Fixture that brings level 1 to the snow game before each test. A fatal failure in SetUp keeps
// googletest from running the test body, so the bodies may rely on the game being there. The
// helpers look the game and its heaps up on each call and store nothing, so they still work after
// a test resets the application and reaches the game again.
class SnowTest : public game_test::GameTest {
 protected:
  SnowTest() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) {}
  void SetUp() override { reach_snow(); }

  // Level 1 opened at the game: the rules closed, the heaps taking taps.
  void reach_snow() { ASSERT_TRUE(level1_play::reach(h, level1_play::Game::Snow)); }

  // The pointer is dereferenced unchecked, so the level must be open at this game when a helper
  // built on it is called.
  vetrik::NaitiVetrikaGameController& game() { return *snow_play::game(h); }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  // This hands out the game's own list, not a copy. Its order is what layout() uses for places, so
  // a test that wants another order must sort a copy.
  const std::vector<engine::SceneObject*>& heaps() { return game().sneg_images(); }
  // Only pass an object from heaps(): the controller found on it is dereferenced without a check.
  static SnegImageController& ctrl(engine::SceneObject* o) { return *snow_play::heap(o); }
  engine::SceneObject* vetrik_heap() { return snow_play::heap_where(h, true); }
  // An unopened heap without Vetrik: with a creature under it, or empty.
  engine::SceneObject* other_heap(bool persona) {
    // EstPrav has to be excluded separately because Vetrik's record has _estPersona set too, so
    // that his heap breathes like the others. Without that condition other_heap(true) could return
    // Vetrik's heap and turn a wrong tap into a win.
    for (engine::SceneObject* o : heaps())
      if (!ctrl(o).EstVybran() && !ctrl(o).Sneg().EstPrav() && ctrl(o).Sneg().EstPersona() == persona) return o;
    // There is one empty heap in a layout, so other_heap(false) gives null once it has been
    // opened. Callers pick their heaps early or assert on the result.
    return nullptr;
  }
  bool playing(engine::SceneObject* o, const char* clip) {
    return o->get_component<engine::Animation>()->is_playing(clip);
  }
  int taps_heard() {
    // The log is filtered by the object the sound came from, and the tap's sound comes from the
    // game's panel, so kGame serves here as a source path. A tap that counts nothing must add no
    // entry.
    return static_cast<int>(std::count_if(h.sounds().begin(), h.sounds().end(),
                                          [](const engine::AudioPlay& p) { return p.source_path == kGame; }));
  }
  // Which record lies under each heap, by its place in the game's list.
  std::vector<int> layout() {
    std::vector<int> out;
    // Sneg() refers to an element inside the game's record list, so subtracting the list's start
    // from its address gives the record's index. A result starting 3, 0 means that record 3 lies
    // under the first heap and record 0 under the second. This would break if the controller held
    // a copy of its record.
    for (engine::SceneObject* o : heaps()) out.push_back(static_cast<int>(&ctrl(o).Sneg() - game().sneg_list().data()));
    return out;
  }
};

TEST_F(SnowTest, EveryRecordLiesUnderOneHeapWithVetrikAndTheCreaturesHiddenOnTheirHeaps) {
  ASSERT_EQ(heaps().size(), 6u);
  const auto laid = layout();
  // A set drops repeats, so indexes such as 0, 1, 1, 3, 4, 5 would give a size of 5. Six distinct
  // indexes on six heaps mean that no record is used twice.
  EXPECT_EQ(std::set<int>(laid.begin(), laid.end()).size(), 6u) << "each record under exactly one heap";
  EXPECT_EQ(label(kCounter), "0/3");
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/Text"), "Нажатия:");
  std::set<const engine::SceneObject*> personas;
  for (engine::SceneObject* o : heaps()) {
    const Sneg& s = ctrl(o).Sneg();
    EXPECT_FALSE(ctrl(o).EstVybran());
    // The empty record has no one to look at, so its checks end here. The ones below dereference
    // Persona().
    if (!s.EstPrav() && !s.EstPersona()) {
      EXPECT_EQ(s.Persona(), nullptr);
      // Standing still is the visible hint that a heap is empty. Vetrik's heap must therefore not
      // share it, or his would stand out from the creatures'.
      EXPECT_FALSE(playing(o, SnegImageController::kClipIdle)) << "nobody breathes under an empty heap";
      continue;
    }
    ASSERT_NE(s.Persona(), nullptr);
    EXPECT_EQ(s.Persona()->parent(), o) << "the one under a heap rides on it";
    EXPECT_FALSE(s.Persona()->active_self()) << "hidden until the heap is opened";
    // The height is local to the heap, because whoever lies there has been made its child: Vetrik
    // stands at 100 and a creature at 30.
    EXPECT_EQ(s.Persona()->local_position().y, s.EstPrav() ? 100.0f : 30.0f);
    // Comparing the two conditions checks both directions at once: Vetrik lies under the record
    // marked as right, and no creature's record holds him.
    EXPECT_EQ(s.EstPrav(), s.Persona() == game().vetrik());
    EXPECT_TRUE(playing(o, SnegImageController::kClipIdle)) << "someone breathes under it, Vetrik as the creatures do";
    personas.insert(s.Persona());
  }
  // Pointers are collected, so one creature laid under two heaps would leave only 4 entries here.
  EXPECT_EQ(personas.size(), 5u) << "Vetrik and four different creatures";
}

TEST_F(SnowTest, ACreatureHeapShowsItsCreatureAndAnEmptyHeapBlowsAwayBothCountingATap) {
  // Both heaps are picked while nothing has been opened, since other_heap passes over opened ones.
  engine::SceneObject* with_persona = other_heap(true);
  engine::SceneObject* empty = other_heap(false);
  ASSERT_TRUE(with_persona && empty);
  ASSERT_TRUE(snow_play::open(h, with_persona));
  EXPECT_TRUE(ctrl(with_persona).Sneg().Persona()->active_self());
  // A heap with a creature stops breathing once opened, yet its snow does not blow away like an
  // empty one's. That is why neither clip may be running.
  EXPECT_FALSE(playing(with_persona, SnegImageController::kClipIdle));
  EXPECT_FALSE(playing(with_persona, SnegImageController::kClipEnd));
  EXPECT_EQ(label(kCounter), "1/3");

  // A bare tap is used so that the clip can be checked at once. It lasts 0.6 s, so after the 1.1 s
  // step below it would already be over.
  h.tap(engine::Harness::centre_of(*empty));
  EXPECT_TRUE(playing(empty, SnegImageController::kClipEnd));
  // The reaction to a tap lasts one second. Stepping 1.1 s passes its end with a small margin
  // before the counter is read.
  h.step_seconds(1.1f);
  EXPECT_EQ(label(kCounter), "2/3");
  EXPECT_EQ(taps_heard(), 2);
  EXPECT_FALSE(game().vetrik()->active_self());
  // Two wrong taps of three must leave the round running.
  EXPECT_TRUE(active(kGame));
}

TEST_F(SnowTest, VetrikFoundWithTheFirstSecondOrThirdTapWins) {
  // The number of wrong taps before the right one is 0, 1, then 2, so the counter ends at 1/3, 2/3
  // and 3/3. The last pass is the edge case: the third tap uses up the allowance and must still
  // win.
  for (int wrong = 0; wrong < 3; ++wrong) {
    SCOPED_TRACE(wrong);
    // SetUp has already opened the level for the first pass. Later passes need a fresh one,
    // because the win before them has led on to the dialogue.
    if (wrong > 0) {
      vetrik::ApplicationController::Reset();
      // A failed ASSERT inside reach_snow returns only from that function. This wrapper stops the
      // test as well, before it goes on with a game that is not there.
      ASSERT_NO_FATAL_FAILURE(reach_snow());
    }
    // The heap is looked up afresh for each tap, because one already opened takes no further tap.
    for (int i = 0; i < wrong; ++i) ASSERT_TRUE(snow_play::open(h, snow_play::heap_where(h, false)));
    engine::SceneObject* found = vetrik_heap();
    ASSERT_TRUE(snow_play::open(h, found));
    EXPECT_TRUE(game().vetrik()->active_self());
    EXPECT_EQ(game().vetrik()->parent(), found);
    EXPECT_EQ(label(kCounter), std::to_string(wrong + 1) + "/3");
    ASSERT_TRUE(step_until([&] { return !active(kGame); }));
    // The panel closes after a win and after a loss alike, so its closing proves nothing by
    // itself. The restart flag, the restart panel and the next dialogue tell which ending it was.
    EXPECT_FALSE(canvas().GameIsRestart());
    EXPECT_FALSE(active(kRestart));
    EXPECT_TRUE(active(kNext));
  }
}

// The closing, as the panel begins to fade: the snow still standing blows away and everyone under it
// waves goodbye, Vetrik too; the heap already blown away by its tap is left as it is.
TEST_F(SnowTest, WhenVetrikIsFoundTheSnowLeftBlowsAwayAndTheCreaturesWaveGoodbye) {
  engine::SceneObject* empty = other_heap(false);
  engine::SceneObject* creature = other_heap(true);
  ASSERT_TRUE(empty && creature);
  // The empty heap is opened first, so its 0.6 s clip is long over when the closing begins. Vetrik
  // comes third, which is the last tap that can still win.
  ASSERT_TRUE(snow_play::open(h, empty));
  ASSERT_TRUE(snow_play::open(h, creature));
  ASSERT_TRUE(snow_play::open(h, vetrik_heap()));
  // After the win's moment.
  h.step_seconds(1.05f);
  ASSERT_TRUE(active(kGame)) << "still closing";
  for (engine::SceneObject* o : heaps()) {
    SCOPED_TRACE(o->name());
    // The closing starts the clip on the opened creature's heap and on Vetrik's too. The empty
    // heap is the one exception, as its snow has gone already.
    EXPECT_EQ(playing(o, SnegImageController::kClipEnd), o != empty);
    // The empty heap has no Persona, so there is nobody on it to wave.
    if (engine::SceneObject* p = ctrl(o).Sneg().Persona()) {
      EXPECT_TRUE(playing(p, vetrik::NaitiVetrikaGameController::kClipEndPersona));
    }
  }
}

TEST_F(SnowTest, ThreeTapsWithoutVetrikRestartWithANewLayoutAndTheCreaturesHiddenAgain) {
  const auto before = layout();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(snow_play::open(h, snow_play::heap_where(h, false)));
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  ASSERT_TRUE(active(kRestart));
  EXPECT_TRUE(active(std::string(kRestart) + "/Panel/MessageNagatiia")) << "the panel says the taps ran out";
  EXPECT_FALSE(active(kNext));

  ASSERT_TRUE(snow_play::restart(h));
  // The vectors differ as soon as a single heap holds another record, so some heaps may keep the
  // contents they had.
  EXPECT_NE(layout(), before) << "the contents lie under other heaps";
  EXPECT_EQ(label(kCounter), "0/3");
  for (engine::SceneObject* o : heaps()) {
    EXPECT_FALSE(ctrl(o).EstVybran());
    if (engine::SceneObject* p = ctrl(o).Sneg().Persona()) {
      EXPECT_FALSE(p->active_self());
    }
    // The new round must start breathing on the occupied heaps and leave the empty one still,
    // wherever each record has moved to.
    EXPECT_EQ(playing(o, SnegImageController::kClipIdle), ctrl(o).Sneg().Persona() != nullptr);
  }
  // Vetrik's heap is looked up again, as he has moved. Winning now shows that the lost round left
  // nothing behind that blocks a win.
  ASSERT_TRUE(snow_play::open(h, vetrik_heap()));
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  EXPECT_TRUE(active(kNext));
}

// A round lost shows where Vetrik was: his snow blows away and he stands there, shown for a second
// before the game closes (the rest of the snow blowing away, everyone waving) for the restart panel.
TEST_F(SnowTest, ALostRoundShowsVetrikOnHisHeapBeforeTheGameClosesForTheRestart) {
  engine::SceneObject* his = vetrik_heap();
  const engine::SceneObject& snow = *his->find_child("Snow");
  // The colour is read anew on each call, so the same lambda follows the snow as its clip fades
  // it.
  const auto snow_alpha = [&] { return snow.get_component<engine::Image>()->color().a; };
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(snow_play::open(h, snow_play::heap_where(h, false)));
  // The last tap is a bare one, so that time can be counted from it. The checks fall at 0.9 s, 1.1
  // s, 1.9 s and 2.1 s: before the reaction ends at 1 s, just after Vetrik's snow starts to blow
  // away, once that 0.6 s clip is over while he still stands there, and just after the closing
  // begins at 2 s.
  h.tap(engine::Harness::centre_of(*snow_play::heap_where(h, false)));
  h.step_seconds(0.9f);
  EXPECT_EQ(snow_play::drawn(h, *game().vetrik()), nullptr) << "not before the last tap's second is over";
  h.step_seconds(0.2f);
  EXPECT_TRUE(playing(his, SnegImageController::kClipEnd));
  h.step_seconds(0.8f);
  const engine::DrawItem* shown = snow_play::drawn(h, *game().vetrik());
  ASSERT_NE(shown, nullptr) << "Vetrik is not shown where he was";
  // Corners 0 and 2 lie opposite each other, so half their sum is the picture's centre. It must be
  // within one unit of the heap's.
  EXPECT_NEAR((shown->corners[0].x + shown->corners[2].x) / 2, his->world_position().x, 1);
  EXPECT_EQ(snow_alpha(), 0) << "his snow is blown away";
  EXPECT_FALSE(active(kRestart));

  h.step_seconds(0.2f);
  for (engine::SceneObject* o : heaps())
    if (!ctrl(o).EstVybran()) {
      EXPECT_TRUE(playing(o, SnegImageController::kClipEnd)) << o->name();
    }
  EXPECT_TRUE(playing(game().vetrik(), vetrik::NaitiVetrikaGameController::kClipEndPersona)) << "he waves goodbye";
  // The clip fades the snow from 1 to 0. Played a second time, it would have the snow almost fully
  // visible again at this moment, 0.1 s into the closing.
  EXPECT_EQ(snow_alpha(), 0) << "his snow does not come back to blow away again";
  ASSERT_TRUE(step_until([&] { return active(kRestart); }));
  EXPECT_TRUE(canvas().GameIsRestart());
}

// A round lost sends the creatures off (their farewell fades them out), and the next round must show
// them again: every creature found after «Ещё раз» stands drawn over its own heap, Vetrik too.
TEST_F(SnowTest, AfterTheRestartTheCreaturesAndVetrikShowUnderTheirHeapsAndStayShown) {
  ASSERT_TRUE(snow_play::lose(h));
  ASSERT_TRUE(snow_play::restart(h));
  for (engine::SceneObject* o : heaps())
    if (const engine::SceneObject* p = ctrl(o).Sneg().Persona()) {
      // The check asks what is drawn, not active_self(): a creature may be active and still be
      // faded out, and the flag alone would not show that.
      EXPECT_EQ(snow_play::drawn(h, *p), nullptr) << p->name() << " shows before its heap is opened";
    }
  // Says why a check failed instead of giving a bare false. The heap passed in must have someone
  // under it, as Persona() is dereferenced at once.
  const auto shown_on = [&](engine::SceneObject* heap) {
    const engine::SceneObject& who = *ctrl(heap).Sneg().Persona();
    const engine::DrawItem* item = snow_play::drawn(h, who);
    if (!item) return ::testing::AssertionFailure() << who.name() << " is not drawn";
    const float x = (item->corners[0].x + item->corners[2].x) / 2;
    if (std::abs(x - heap->world_position().x) > 1) return ::testing::AssertionFailure() << who.name() << " is drawn away from its heap";
    return ::testing::AssertionSuccess();
  };
  engine::SceneObject* creature = other_heap(true);
  ASSERT_TRUE(creature);
  h.tap(engine::Harness::centre_of(*creature));
  h.step_seconds(0.9f);
  EXPECT_TRUE(shown_on(creature));
  // With the 0.9 s before it, this makes 1.1 s since the tap. The reaction is over, so the next
  // tap counts.
  h.step_seconds(0.2f);
  engine::SceneObject* found = vetrik_heap();
  h.tap(engine::Harness::centre_of(*found));
  // At 0.9 s Vetrik has been found but the win's closing has not begun, so he and the creature
  // opened earlier must both still be in view.
  h.step_seconds(0.9f);
  EXPECT_TRUE(shown_on(found)) << "Vetrik must stay shown once found";
  EXPECT_TRUE(shown_on(creature));
}

// A child learns who the lemming is: whoever a heap shows is named on a plate below that heap, and
// the name leaves with its farewell at the round's end. Two rounds uncover all four creatures.
TEST_F(SnowTest, EachCreatureFoundIsNamedBelowItsHeapAndItsNameLeavesWithItsFarewell) {
  // The keys are the names of the creatures' scene objects, by which heap_of finds them; the
  // values are the texts on their plates.
  const std::map<std::string, std::string> names = {
      {"Fox", "Песец"}, {"Lemming", "Лемминг"}, {"Grouse", "Куропатка"}, {"Stoat", "Горностай"}};
  // The name's text and a creature's picture as the last frame drew them, at any opacity.
  const auto drawn_name = [&](const std::string& name) -> const engine::DrawItem* {
    const auto items = h.draw_list().items();
    const auto it = std::find_if(items.begin(), items.end(), [&](const engine::DrawItem& i) {
      return i.kind == engine::DrawKind::Text && i.lines.size() == 1 && i.lines[0].text == name;
    });
    return it == items.end() ? nullptr : &*it;
  };
  const auto picture_alpha = [&](const engine::SceneObject& who) {
    const auto items = h.draw_list().items();
    const auto* image = who.get_component<engine::Image>();
    // A picture is enough to identify a creature, because the content check refuses two characters
    // with the same one.
    const auto it = std::find_if(items.begin(), items.end(), [&](const engine::DrawItem& i) { return i.sprite == image->sprite(); });
    // A creature that is not drawn counts as fully faded, so its name must then be gone or as good
    // as invisible.
    return it == items.end() ? 0.0f : it->color.a;
  };
  // Finds the heap by who lies under it, so the test can open chosen creatures in whatever layout
  // the round has. The empty heap's null Persona is tested before its name is read.
  const auto heap_of = [&](const std::string& who) -> engine::SceneObject* {
    for (engine::SceneObject* o : heaps())
      if (ctrl(o).Sneg().Persona() && ctrl(o).Sneg().Persona()->name() == who) return o;
    return nullptr;
  };
  const auto named_below = [&](const std::string& who) {
    engine::SceneObject* heap = heap_of(who);
    if (!heap) return ::testing::AssertionFailure() << who << " is under no heap";
    const engine::DrawItem* item = drawn_name(names.at(who));
    if (!item || item->color.a < 0.99f) return ::testing::AssertionFailure() << who << "'s name is not drawn";
    const engine::DrawTextLine& line = item->lines[0];
    // The line's origin is its left end, so half the width is added to get the middle: an origin
    // of 90 and a width of 20 give 100. Two units of difference are allowed.
    if (std::abs(line.origin.x + line.width / 2 - heap->world_position().x) > 2)
      return ::testing::AssertionFailure() << who << "'s name is not centred under its heap";
    // The y axis points up, so below means a smaller y. The limit of 90 is half the height of the
    // heap's 180 collider: for a heap at -150 the line must start lower than -240, clear of the
    // area that takes taps.
    if (line.origin.y >= heap->world_position().y - 90)
      return ::testing::AssertionFailure() << who << "'s name is not below its heap";
    return ::testing::AssertionSuccess();
  };
  for (const auto& [who, name] : names) EXPECT_EQ(drawn_name(name), nullptr) << name << " is drawn before its heap is opened";

  // Each round spends two taps on creatures and the third on the empty heap, which uses up the
  // allowance. Four creatures therefore take two rounds.
  const std::vector<std::vector<std::string>> rounds = {{"Fox", "Lemming"}, {"Grouse", "Stoat"}};
  for (const auto& round : rounds) {
    for (const std::string& who : round) {
      ASSERT_TRUE(snow_play::open(h, heap_of(who)));
      EXPECT_TRUE(named_below(who));
    }
    // The last tap on the empty heap loses the round; the farewell fades each creature with its name.
    ASSERT_TRUE(snow_play::open(h, other_heap(false)));
    const engine::SceneObject& first = *ctrl(heap_of(round[0])).Sneg().Persona();
    // Stops partway through the farewell, where a name that stays behind can be seen next to a
    // fading picture. Once both had gone, the comparison would show nothing.
    ASSERT_TRUE(step_until([&] { return picture_alpha(first) < 0.6f; }));
    for (const std::string& who : round) {
      const engine::DrawItem* name = drawn_name(names.at(who));
      const float faded = picture_alpha(*ctrl(heap_of(who)).Sneg().Persona());
      // The name may already be gone or be up to 0.01 more opaque than the picture: with the
      // picture at 0.55, the name may be at 0.56 at most.
      EXPECT_TRUE(!name || name->color.a <= faded + 0.01f) << who << "'s name outlives its farewell";
    }
    ASSERT_TRUE(step_until([&] { return active(kRestart); }));
    ASSERT_TRUE(snow_play::restart(h));
  }
}

TEST_F(SnowTest, TapsOnAnOpenedHeapDuringTheReactionOrSlidingToAnotherHeapCountNothing) {
  engine::SceneObject* first = snow_play::heap_where(h, false);
  h.tap(engine::Harness::centre_of(*first));
  // Vetrik's heap is the one tapped out of turn, because a tap wrongly accepted there would show
  // him and end the round.
  h.tap(engine::Harness::centre_of(*vetrik_heap()));  // within the reaction second
  h.step_seconds(1.1f);
  h.tap(engine::Harness::centre_of(*first));  // already opened
  h.step_seconds(1.1f);
  engine::SceneObject* a = snow_play::heap_where(h, false);
  h.pointer_down(engine::Harness::centre_of(*a));
  // A frame passes between press and release, so the game sees the pointer go down on one heap and
  // come up on another.
  h.step();
  h.pointer_up(engine::Harness::centre_of(*vetrik_heap()));
  h.step_seconds(1.1f);
  // Of the four attempts only the first counts. The counter and the sounds are both checked, as a
  // refused tap must be silent too.
  EXPECT_EQ(label(kCounter), "1/3");
  EXPECT_EQ(taps_heard(), 1);
  EXPECT_FALSE(ctrl(a).EstVybran());
  EXPECT_FALSE(game().vetrik()->active_self());
}

TEST_F(SnowTest, TheArrowsWalkTheRowAndReturnOpensTheHeapUnderTheFrame) {
  std::vector<engine::SceneObject*> row = heaps();
  // The arrows follow positions on screen, so the expected order comes from world x. The copy is
  // sorted and the game's own list keeps its order.
  std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->world_position().x < b->world_position().x; });
  // This first press only brings up the frame and does not move it, so the two Right presses
  // further down lead from row[0] to row[2].
  h.press_key(engine::Key::Right);
  EXPECT_EQ(game().heap_under_cursor(), row.front()) << "the first key shows the frame on the leftmost heap";
  EXPECT_TRUE(active(std::string(kGame) + "/Ramka"));
  h.press_key(engine::Key::Left);
  EXPECT_EQ(game().heap_under_cursor(), row.front()) << "it stays at the row's end";
  h.press_key(engine::Key::Right);
  h.press_key(engine::Key::Right);
  ASSERT_EQ(game().heap_under_cursor(), row[2]);
  h.press_key(engine::Key::Return);
  EXPECT_TRUE(ctrl(row[2]).EstVybran());
  h.step_seconds(1.1f);
  // Whatever lies under this heap, the counter reads 1/3, since finding Vetrik also counts as a
  // tap.
  EXPECT_EQ(label(kCounter), "1/3");
}

// Content a child could not play fairly: the layout's records and creatures, the heaps a tap or the
// arrows must reach, who a child must tell apart, and the blow-away the lost round waits for.
TEST(SnowContractTest, HeapsWithoutOneVetrikAndMoreCreaturesThanHeapsAreReported) {
  // The records are in the scene, while the heaps and creatures are in the panel's prefab. Their
  // numbers have to agree across the two files, so several cases edit both.
  const std::string scene = "scenes/level1.yaml";
  const std::string panel = "prefabs/snow_panel.yaml";
  const std::string clip = "clips/snow/sneg_end_anim.yaml";
  const std::string game = "/NaitiVetrikaGamePanel [NaitiVetrikaGameController]: ";
  // Cases add the heap's number, which starts at 1, so the second heap is this path followed by 2.
  const std::string heap = "/NaitiVetrikaGamePanel/Sneg";
  // A case holds its title, the edits as file, old text and new text, and a piece of the report to
  // expect. The old texts copy the content down to its indentation, so a change to those files
  // must be carried over here. Extra edits keep the rest consistent: the case with three heaps
  // also cuts the creatures to two and the records to three. In the first case, heaps 240 wide
  // spaced 250 apart leave a gap of 10, while a spacing of 200 makes them overlap by 40.
  const std::vector<game_test::BrokenContent> cases = {
      {"heaps pushed together",
       {{panel, "spacing: [250, 0]", "spacing: [200, 0]"}},
       heap + "2 [NaitiVetrikaGameController]: the heap covers " + heap + "1: a tap on the shared part reaches only one of them"},
      {"heaps spread past the board",
       {{panel, "spacing: [250, 0]", "spacing: [300, 0]"}},
       heap + "1 [NaitiVetrikaGameController]: the heap lies beyond the board /NaitiVetrikaGamePanel/Board"},
      {"the row below the screen",
       {{panel, "origin: [0, -150]", "origin: [0, -450]"}},
       heap + "1 [NaitiVetrikaGameController]: the heap lies beyond the picture's edge: a child cannot reach it"},
      {"a heap's collider without a height",
       {{panel, "BoxCollider: {_size: [240, 180]}", "BoxCollider: {_size: [240, 0]}"}},
       heap + "1 [NaitiVetrikaGameController]: the heap's collider has no size: no tap reaches it"},
      // Five heaps laid as the five on a die: from any corner the arrows go to another corner first.
      {"heaps laid as a die's five",
       {{panel, "columns: 6\n        spacing: [250, 0]\n        origin: [0, -150]\n",
         "columns: 5\n        spacing: [0, 0]\n        cells:\n          - {position: [-250, 0]}\n"
         "          - {position: [250, 0]}\n          - {position: [0, -150]}\n          - {position: [-250, -300]}\n"
         "          - {position: [250, -300]}\n"},
        {scene, "          - {}\n", ""}},
       heap + "3 [NaitiVetrikaGameController]: the heap is never reached by the arrows from the leftmost heap"},
      {"no more heaps than taps",
       {{panel, "columns: 6", "columns: 3"},
        {panel, "_personaImage: [Fox, Lemming, Grouse, Stoat]", "_personaImage: [Fox, Lemming]"},
        {scene, "          - {_estPersona: true}\n          - {_estPersona: true}\n          - {_estPersona: true}\n"
                "          - {_estPersona: true}\n          - {}\n",
         "          - {_estPersona: true}\n          - {_estPersona: true}\n"}},
       game + "has 3 heaps for 3 taps: every heap can be opened, so the game cannot be lost"},
      {"one creature listed twice",
       {{panel, "_personaImage: [Fox, Lemming, Grouse, Stoat]", "_personaImage: [Fox, Lemming, Fox, Stoat]"}},
       game + "_personaImage lists /NaitiVetrikaGamePanel/Fox twice, so it would be put under two heaps and show under the wrong one"},
      {"Vetrik listed among the creatures",
       {{panel, "_personaImage: [Fox, Lemming, Grouse, Stoat]", "_personaImage: [Fox, Lemming, Grouse, Vetrik]"}},
       game + "_personaImage lists /NaitiVetrikaGamePanel/Vetrik, who is _vetrik,"},
      {"a creature with Vetrik's picture",
       {{panel, "pictures/games/snow/stoat.svg", "pictures/characters/vetrik_cheering.svg"}},
       "/NaitiVetrikaGamePanel/Stoat [NaitiVetrikaGameController]: the one under this heap has the same picture as "
       "/NaitiVetrikaGamePanel/Vetrik («pictures/characters/vetrik_cheering.svg»): a child cannot tell them apart"},
      {"two creatures with one picture",
       {{panel, "pictures/games/snow/willow_grouse.svg", "pictures/games/snow/arctic_fox.svg"}},
       "/NaitiVetrikaGamePanel/Grouse [NaitiVetrikaGameController]: the one under this heap has the same picture as "
       "/NaitiVetrikaGamePanel/Fox"},
      {"a creature named Vetrik",
       {{panel, "_text: \"Горностай\"", "_text: \"Ветрик\""}},
       "/NaitiVetrikaGamePanel/Stoat [NaitiVetrikaGameController]: the one under this heap has the same name as "
       "/NaitiVetrikaGamePanel/Vetrik («Ветрик»)"},
      {"a blow-away slower than Vetrik is shown",
       {{clip, "length: 0.6", "length: 2.4"},
        {clip, "[[0, 1], [0.6, 1.35]]", "[[0, 1], [2.4, 1.35]]"},
        {clip, "[[0, 1], [0.6, 0.15]]", "[[0, 1], [2.4, 0.15]]"},
        {clip, "[[0, 1], [0.6, 0]]", "[[0, 1], [2.4, 0]]"}},
       "[NaitiVetrikaGameController]: the clip \"SnegEndAnim\" lasts 2.4 s; the game waits 1 s for it"},
      {"a blow-away that loops",
       {{clip, "length: 0.6\n", "length: 0.6\nwrap: loop\n"}},
       "[NaitiVetrikaGameController]: the clip \"SnegEndAnim\" never ends (it is not played once); the game waits 1 s for it"},
      {"no Vetrik under any heap",
       {{scene, "- {_estPrav: true, _estPersona: true}", "- {}"}},
       game + "has 0 heaps with Vetrik under them in _snegList; it must be exactly one"},
      {"Vetrik under two heaps",
       {{scene, "          - {}\n", "          - {_estPrav: true}\n"}},
       game + "has 2 heaps with Vetrik under them in _snegList; it must be exactly one"},
      {"Vetrik's heap standing still",
       {{scene, "- {_estPrav: true, _estPersona: true}", "- {_estPrav: true}"}},
       game + "the record with Vetrik lacks _estPersona: his heap alone would never breathe and would give him away"},
      {"more characters than heaps",
       {{"prefabs/snow_panel.yaml", "columns: 6", "columns: 3"}, {scene, "          - {}\n", ""}},
       game + "has 4 creatures in _personaImage for 3 heaps: some can never be found"},
      {"more records than heaps",
       {{"prefabs/snow_panel.yaml", "columns: 6", "columns: 5"}},
       game + "has 6 records in _snegList for 5 heaps: the ones left over are never laid"},
      {"more creature heaps than creatures",
       {{scene, "          - {}\n", "          - {_estPersona: true}\n"}},
       game + "has 5 heaps with a creature under them for 4 creatures in _personaImage"},
      {"Vetrik shown from the start",
       {{"prefabs/snow_panel.yaml", "- name: Vetrik\n      active: false\n", "- name: Vetrik\n"}},
       game + "_vetrik is shown from the start"},
      {"a heap without its blowing-away clip",
       {{"prefabs/snow_panel.yaml", ", clips/snow/sneg_end_anim.yaml]", "]"}},
       "has no clip \"SnegEndAnim\""},
      {"a creature without its farewell",
       {{"prefabs/snow_panel.yaml", "pictures/games/snow/lemming.svg, _raycastTarget: false}\n        - Animation: {_clips: [clips/snow/end_anim_persona.yaml], _playAutomatically: false}\n",
         "pictures/games/snow/lemming.svg, _raycastTarget: false}\n        - Animation: {_clips: [], _playAutomatically: false}\n"}},
       "has no clip \"EndAnimPersona\""},
      {"a heap without its tag",
       {{"prefabs/snow_panel.yaml", "tag: SnegImage", "tag: Sneg"}},
       "is not tagged \"SnegImage\": the layout never finds it"},
  };
  game_test::expect_reported(VETRIK_CONTENT_DIR, cases);
}

}  // namespace
