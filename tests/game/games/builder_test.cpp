// The pipeline builder in a fixture level of three places: the deal over many seeds, swaps by drag
// (onto another place, onto its own, off every place, a press and release in one frame), the count
// of tiles on their own places, a drag cut short by the pause, the win with the town lit, the time
// running out and the restart dealt afresh, a panel grown after the deal; the keys by table; and a
// list one picture short of the tiles.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "game/builder_play.h"
#include "game/level/shell_fixture.h"
#include "games/placement/str_gaz_image.h"
#include "games/placement/stroitel_gazoprovod_game_controller.h"
#include "games/placement/stroitel_gazoprovod_image_controller.h"

namespace {

using engine::Key;
using engine::Vec2;
using vetrik::ApplicationController;
using vetrik::StroitelGazoprovodGameController;
using vetrik::StroitelGazoprovodImageController;
namespace bp = builder_play;

constexpr const char* kGame = "/StroitelGazoprovodGame";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
constexpr int kTiles = 3;

class BuilderTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override { load_file("scenes/builder.yaml"); }

  StroitelGazoprovodGameController& game() { return bp::game(h); }
  engine::SceneObject& place(int k) { return object(std::string(kGame) + "/Place" + std::to_string(k)); }
  engine::SceneObject& tile_object(int k) { return object(std::string(kGame) + "/Tile" + std::to_string(k)); }
  StroitelGazoprovodImageController& tile(int k) { return *tile_object(k).get_component<StroitelGazoprovodImageController>(); }
  // The tile lying on place k.
  StroitelGazoprovodImageController* on(int k) { return game().tile_on(&place(k)); }
  int sounds(int index) {
    int n = 0;
    for (const auto& p : h.sounds()) n += p.source_path == kGame && p.index == index;
    return n;
  }
  // The tile lying on place `from` dragged, taken off its centre, until its centre is at `centre`.
  void drag_from(int from, Vec2 centre) { drag(on(from), centre); }
  void drag(StroitelGazoprovodImageController* t, Vec2 centre) {
    const Vec2 off{20, -30};
    const Vec2 start = t->object().world_position() + off;
    h.pointer_down(start);
    h.step();
    h.pointer_move((start + centre + off) * 0.5f);
    h.step();
    h.pointer_move(centre + off);
    h.step();
    h.pointer_up(centre + off);
    h.step();
  }
  // The rules closed and the deal made into the given arrangement (picture numbers by place), by
  // swapping the records' tiles directly as a drag would, then a frame to count them.
  void arrange(const std::vector<int>& numbers) {
    for (int k = 1; k <= kTiles; ++k) {
      StroitelGazoprovodImageController* t = bp::piece(h, numbers[static_cast<std::size_t>(k - 1)]);
      if (on(k) != t) t->PutOnto(place(k));
    }
    h.step();
    ASSERT_EQ(bp::arrangement(h), numbers);
  }
  vetrik::VremiaController& clock() { return vremia(); }
};

TEST_F(BuilderTest, TheDealPutsTileJOnPlaceJWithEveryPictureOnceAndNotesWhereEachBelongs) {
  wait_for_rules();
  std::set<int> numbers;
  for (int k = 1; k <= kTiles; ++k) {
    StroitelGazoprovodImageController& t = tile(k);
    ASSERT_NE(t.StrGazImage(), nullptr);
    EXPECT_EQ(tile_object(k).world_position(), place(k).world_position()) << k;
    EXPECT_EQ(on(k), &t);
    const auto* image = tile_object(k).get_component<engine::Image>();
    EXPECT_EQ(image->sprite(), t.StrGazImage()->Image());
    EXPECT_FALSE(t.StrGazImage()->EstVybran()) << "a record given to its tile is no longer marked";
    numbers.insert(t.StrGazImage()->Index());
    const Vec2 own = bp::place(h, t.StrGazImage()->Index())->world_position();
    EXPECT_EQ((Vec2{t.StrGazImage()->xPos(), t.StrGazImage()->yPos()}), own);
    EXPECT_EQ(t.StrGazPlacesGOList(), game().StrGazPlacesGOList());
    EXPECT_EQ(t.StrGazImagesGOList(), game().StrGazImagesGOList());
  }
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(game().EndGameCount(), 0) << "nothing is counted before the rules close";
}

// A plain draw would deal the finished pipe once in 3! deals, won the moment the rules close without
// a touch; the game draws again instead. Every other order comes alike, and the seed decides.
TEST_F(BuilderTest, OverManySeedsTheDealNeverRepeatsATileNorComesOutFinishedAndMeetsEveryOtherOrderAlike) {
  wait_for_rules();
  constexpr int kDeals = 3000;
  std::map<std::vector<int>, int> seen;
  std::vector<int> first;
  for (std::uint32_t seed = 1; seed <= kDeals; ++seed) {
    h.engine().random().seed(seed);
    game().SetInterface();
    std::vector<int> numbers;
    for (int k = 1; k <= kTiles; ++k) numbers.push_back(tile(k).StrGazImage()->Index());
    std::set<int> distinct(numbers.begin(), numbers.end());
    ASSERT_EQ(distinct.size(), static_cast<std::size_t>(kTiles)) << "seed " << seed << " dealt a picture twice";
    ASSERT_NE(numbers, (std::vector<int>{1, 2, 3})) << "seed " << seed << " dealt the finished pipe";
    if (seed == 1) first = numbers;
    ++seen[numbers];
  }
  ASSERT_EQ(seen.size(), 5u);
  for (const auto& [order, count] : seen) {
    EXPECT_GT(count, 540) << "600 expected";
    EXPECT_LT(count, 660);
  }
  h.engine().random().seed(1);
  game().SetInterface();
  EXPECT_EQ(bp::arrangement(h), first);
}

TEST_F(BuilderTest, ADropOnAnotherPlaceSwapsTheTwoTilesInOneStepAndBothAreCountedAgain) {
  play_to_game();
  arrange({2, 1, 3});
  EXPECT_EQ(game().EndGameCount(), 1);
  StroitelGazoprovodImageController* a = on(1);
  StroitelGazoprovodImageController* b = on(2);
  const int landings = sounds(1);
  h.pointer_down(a->object().world_position());
  h.step();
  EXPECT_EQ(sounds(0), 1);
  EXPECT_TRUE(a->Carried());
  EXPECT_LT(a->object().local_z(), 0.0f) << "a carried tile is drawn over the others";
  h.pointer_move(place(2).world_position() + Vec2{40, 60});
  h.step();
  EXPECT_EQ(on(2), b) << "the tile passed over keeps its place until the drop";
  h.pointer_up(place(2).world_position() + Vec2{40, 60});
  h.step();
  EXPECT_EQ(sounds(1) - landings, 1);
  EXPECT_EQ(on(1), b);
  EXPECT_EQ(on(2), a);
  EXPECT_EQ(a->object().world_position(), place(2).world_position()) << "it snaps onto the place";
  EXPECT_EQ(b->object().world_position(), place(1).world_position());
  EXPECT_EQ(a->object().local_z(), 0.0f);
  EXPECT_TRUE(a->EstVybran());
  h.step();
  EXPECT_TRUE(a->EstPrav());
  EXPECT_TRUE(b->EstPrav());
}

// Dropped on its own home place, outside every place or on a place's edge, and pressed and let go in
// one frame: the arrangement stays; only a landing sounds.
TEST_F(BuilderTest, ADropOnItsOwnHomeOrOffEveryPlaceLeavesTheArrangementAsItWas) {
  play_to_game();
  arrange({3, 1, 2});
  struct Case {
    const char* what;
    Vec2 to;
    int landings;
  };
  const Vec2 home = place(1).world_position();
  const Vec2 edge = place(1).world_position() + Vec2{125, 0};  // between places 1 and 2
  const std::vector<Case> cases = {
      {"its own home place", home + Vec2{60, -90}, 1},
      {"off the board", {0, 420}, 0},
      {"the edge between two places", edge, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = sounds(1);
    StroitelGazoprovodImageController* t = on(1);
    drag_from(1, c.to);
    EXPECT_EQ(bp::arrangement(h), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(t->object().world_position(), home);
    EXPECT_FALSE(t->Carried());
    EXPECT_EQ(sounds(1) - before, c.landings);
  }
  // A press and its release in one frame: picked up and dropped where it lies, its own home.
  h.pointer_down(place(2).world_position());
  h.pointer_up(place(2).world_position());
  h.step();
  EXPECT_EQ(bp::arrangement(h), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(on(2)->object().local_z(), 0.0f);
}

TEST_F(BuilderTest, ATileOnItsOwnPlaceTakenAndDroppedOutsideGoesHomeAndIsCountedAgain) {
  play_to_game();
  arrange({1, 3, 2});
  ASSERT_EQ(game().EndGameCount(), 1);
  StroitelGazoprovodImageController* t = on(1);
  h.pointer_down(t->object().world_position());
  h.step();
  h.pointer_move({0, 400});
  h.step(2);
  EXPECT_EQ(game().EndGameCount(), 0) << "carried off its place, it is not there";
  EXPECT_FALSE(t->EstPrav());
  h.pointer_up({0, 400});
  h.step();
  EXPECT_EQ(t->object().world_position(), place(1).world_position());
  h.step();
  EXPECT_EQ(game().EndGameCount(), 1);
  EXPECT_TRUE(t->EstPrav());
}

TEST_F(BuilderTest, ADragCutShortByThePauseSendsTheTileHomeAndTheReleaseDoesNothing) {
  play_to_game();
  arrange({2, 3, 1});
  const int landings = sounds(1);
  StroitelGazoprovodImageController* t = on(1);
  h.pointer_down(t->object().world_position());
  h.step();
  h.pointer_move(place(3).world_position());
  h.step();
  canvas().Pause();
  h.step();
  EXPECT_FALSE(t->Carried());
  EXPECT_EQ(t->object().world_position(), place(1).world_position());
  h.pointer_up(place(3).world_position());
  h.step();
  canvas().Resume();
  h.step(2);
  EXPECT_EQ(bp::arrangement(h), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(sounds(1), landings);
}

// The last swap finishes the pipe: the input is held at once, the town's lights come on, and half a
// second later the end sequence leads to the next panel. No mistake is ever counted.
TEST_F(BuilderTest, TheLastSwapFinishesThePipeLightsTheTownAndWinsWithoutAMistake) {
  play_to_game();
  arrange({2, 1, 3});
  drag_from(1, place(2).world_position());
  h.step();
  EXPECT_TRUE(ApplicationController::DoNot()) << "the tile that counted the last one held the input";
  EXPECT_EQ(game().EndGameCount(), kTiles);
  EXPECT_TRUE(clip_playing(std::string(kGame) + "/Gorod", StroitelGazoprovodGameController::kClipPrav));
  // A drag now moves nothing.
  drag_from(3, place(1).world_position());
  EXPECT_EQ(bp::arrangement(h), (std::vector<int>{1, 2, 3}));
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(oshibki().KolvoOshibok(), 0);
}

// The clock runs out: the restart panel, and confirming it deals afresh, every tile counted from 0.
TEST_F(BuilderTest, TheMinuteUsedUpRestartsAndTheNewDealIsCountedFromNothing) {
  play_to_game();
  arrange({1, 3, 2});
  ASSERT_EQ(game().EndGameCount(), 1);
  ASSERT_TRUE(step_until([&] { return active(kRestart); }, 60 * 62));
  EXPECT_EQ(clock().VsegoSec(), StroitelGazoprovodGameController::kSecVsego);
  EXPECT_TRUE(canvas().GameIsRestart());
  canvas().ResumeFromRestartGame();
  wait_for_rules();
  EXPECT_EQ(game().EndGameCount(), 0);
  for (int k = 1; k <= kTiles; ++k) {
    EXPECT_EQ(tile_object(k).world_position(), place(k).world_position()) << "tile " << k << " back on place " << k;
    EXPECT_FALSE(tile(k).EstPrav());
  }
  close_rules();
  h.step();
  int right = 0;
  for (int k = 1; k <= kTiles; ++k) right += bp::on_own_place(h, k);
  EXPECT_EQ(game().EndGameCount(), right);
  EXPECT_LT(right, kTiles);
}

// Were the clock asked first in every frame, a minute reached in the frame after the last swap would
// mark the restart under the win; the game looks at the time only while
// it takes input, so the finished pipe stays a win.
TEST_F(BuilderTest, APipeFinishedAsTheClockReachesTheMinuteStaysAWin) {
  play_to_game();
  arrange({2, 1, 3});
  drag_from(1, place(2).world_position());
  h.step();
  ASSERT_TRUE(ApplicationController::DoNot());
  clock().Sec(clock().VsegoSec());
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_FALSE(canvas().GameIsRestart());
}

// The real panel grows as it opens, after the deal: the places and homes kept on the panel follow it.
TEST_F(BuilderTest, APanelMovedAndGrownAfterTheDealStillSwapsAndCountsRight) {
  play_to_game();
  arrange({3, 2, 1});
  engine::SceneObject& panel = object(kGame);
  panel.set_local_scale({1.1f, 1.1f});
  panel.set_local_position({40, -30});
  h.step();
  EXPECT_EQ(game().EndGameCount(), 1);
  drag_from(3, place(1).world_position());
  EXPECT_EQ(on(1)->object().world_position(), place(1).world_position());
  EXPECT_EQ(on(3)->object().world_position(), place(3).world_position());
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
}

// The keys: Return takes the tile under the frame (it stands out over its place), Return on another
// swaps them, Return on the taken one puts it back; a press of the pointer on another tile ends the
// hold. The frame moves along the row with the arrows.
TEST_F(BuilderTest, TheKeysTakeATileAndSwapItWithAnotherAsATableOfKeyPresses) {
  play_to_game();
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::vector<int> after;
    int taken;  // the place whose tile the keys hold afterwards, 0 for none
  };
  const std::vector<Case> cases = {
      {"the first key shows the frame only", {Key::Return}, {3, 1, 2}, 0},
      {"Return takes the tile under the frame", {Key::Right, Key::Return}, {3, 1, 2}, 1},
      {"an arrow moves the frame, not the taken tile", {Key::Right, Key::Return, Key::Right}, {3, 1, 2}, 1},
      {"Return on another swaps the two", {Key::Right, Key::Return, Key::Right, Key::Right, Key::Return}, {2, 1, 3}, 0},
      {"Space does as Return", {Key::Right, Key::Space, Key::Right, Key::Space}, {1, 3, 2}, 0},
      {"Return on the taken tile puts it back", {Key::Right, Key::Right, Key::Return, Key::Return}, {3, 1, 2}, 0},
      {"the frame stops at the row's end",
       {Key::Right, Key::Return, Key::Right, Key::Right, Key::Right, Key::Return}, {2, 1, 3}, 0},
      {"Up and Down lead nowhere in a row", {Key::Right, Key::Return, Key::Up, Key::Down, Key::Return}, {3, 1, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game().SetInterface();  // the frame hidden again, nothing taken
    arrange({3, 1, 2});
    for (Key k : c.keys) h.press_key(k);
    EXPECT_EQ(bp::arrangement(h), c.after);
    EXPECT_EQ(game().under_frame() != nullptr, true) << "any key shows the frame";
    StroitelGazoprovodImageController* held = game().key_tile();
    if (c.taken == 0) {
      EXPECT_EQ(held, nullptr);
    } else {
      ASSERT_EQ(held, on(c.taken));
      EXPECT_TRUE(held->Raised());
      EXPECT_GT(held->object().world_position().y, place(c.taken).world_position().y);
      EXPECT_LT(held->object().local_z(), 0.0f);
    }
    for (int k = 1; k <= kTiles; ++k) {
      if (on(k) != held) {
        EXPECT_EQ(on(k)->object().world_position(), place(k).world_position()) << k;
      }
    }
  }
}

TEST_F(BuilderTest, APointerPressOnAnotherTileEndsTheKeysHoldAndTheKeysWaitWhileItCarries) {
  play_to_game();
  arrange({2, 3, 1});
  h.press_key(Key::Right);
  h.press_key(Key::Return);
  StroitelGazoprovodImageController* held = game().key_tile();
  ASSERT_EQ(held, on(1));
  StroitelGazoprovodImageController* other = on(3);
  h.pointer_down(other->object().world_position());
  h.step();
  EXPECT_EQ(game().key_tile(), nullptr);
  EXPECT_EQ(held->object().world_position(), place(1).world_position()) << "put back on its place";
  h.press_key(Key::Return);  // while the pointer carries, the keys do nothing
  EXPECT_EQ(game().key_tile(), nullptr);
  h.pointer_move(place(1).world_position());
  h.step();
  h.pointer_up(place(1).world_position());
  h.step();
  EXPECT_EQ(bp::arrangement(h), (std::vector<int>{1, 3, 2}));
}

// Played as a whole with the keys alone, from the deal the seed gives.
TEST_F(BuilderTest, TheKeysAloneFinishThePipe) {
  play_to_game();
  EXPECT_TRUE(bp::win_by_keys(h));
  EXPECT_TRUE(active("/NextPanel"));
}

// A place no tile holds (more places than tiles): there is no tile to swap with; the tile dropped on
// it moves there alone, its home left empty for the next drop.
class BuilderExtraPlaceTest : public BuilderTest {
 protected:
  void SetUp() override { load_file("scenes/builder_extra_place.yaml"); }
};

TEST_F(BuilderExtraPlaceTest, ATileDroppedOnAPlaceNoTileHoldsMovesThereAloneAndTheGameGoesOn) {
  play_to_game();
  StroitelGazoprovodImageController* t = on(1);
  ASSERT_EQ(on(4), nullptr);
  drag_from(1, place(4).world_position());
  EXPECT_EQ(on(4), t);
  EXPECT_EQ(on(1), nullptr);
  EXPECT_EQ(t->object().world_position(), place(4).world_position());
  StroitelGazoprovodImageController* u = on(2);
  drag_from(2, place(1).world_position());
  EXPECT_EQ(on(1), u);
  EXPECT_EQ(on(2), nullptr);
  EXPECT_TRUE(active(kGame));
}

// With one picture fewer than tiles the last tile gets none: it shows nothing, cannot be moved or
// counted, and the game runs to the clock without crashing (the check refuses such content).
class BuilderShortTest : public BuilderTest {
 protected:
  void SetUp() override { load_file("scenes/builder_short.yaml"); }
};

TEST_F(BuilderShortTest, AListOnePictureShortLeavesATileEmptyAndStillAndTheGameRunsToTheClock) {
  play_to_game();
  int empty = 0;
  for (int k = 1; k <= kTiles; ++k)
    if (!tile(k).StrGazImage()) {
      ++empty;
      EXPECT_FALSE(tile_object(k).get_component<engine::Image>()->enabled());
      const Vec2 at = tile_object(k).world_position();
      drag(&tile(k), place(k == 1 ? 2 : 1).world_position());
      EXPECT_EQ(tile_object(k).world_position(), at);
    }
  EXPECT_EQ(empty, 1);
  EXPECT_TRUE(bp::lose(h));
}

}  // namespace
