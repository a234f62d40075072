// The numbers game in a fixture level of four tiles: the draw of the numbers onto the tiles, taps in
// rank order and out of it, what is not a tap, the win, the restart after the one mistake allowed,
// and a list one number short of the tiles; and in the real level 2, the game played with the keys.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/key_play.h"
#include "game/level/shell_fixture.h"
#include "game/level2_play.h"
#include "games/choice/chisla_game_controller.h"
#include "games/choice/chislo.h"
#include "games/choice/chislo_image_controller.h"

namespace {

using vetrik::ChislaGameController;
using vetrik::ChisloImageController;

// The tests find tiles by the rank they show, since the draw decides where each number lies, then
// tap them and read colours, clips, sounds and the shared target rank. That target is static: it
// starts at 0, moves up by one with each right tap and equals the number of tiles when the game is
// won. A restart sets it back to 0 and deals again, so tile positions looked up before it no
// longer hold.
constexpr const char* kGame = "/ChislaGame";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
constexpr int kTiles = 4;

class NumbersTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override { load_file("scenes/numbers.yaml"); }

  ChislaGameController& game() { return *h.component<ChislaGameController>(kGame); }
  std::string tile(int k) { return std::string(kGame) + "/Tile" + std::to_string(k + 1); }
  ChisloImageController& ctrl(int k) { return *h.component<ChisloImageController>(tile(k)); }
  int rank_on(int k) { return ctrl(k).Chislo()->Index(); }
  // The tile that shows the number of that rank.
  int tile_of(int rank) {
    for (int k = 0; k < kTiles; ++k)
      if (ctrl(k).Chislo() && rank_on(k) == rank) return k;
    ADD_FAILURE() << "no tile shows the rank " << rank;
    return 0;
  }
  engine::Color colour(int k) { return object(tile(k)).get_component<engine::Image>()->color(); }
  bool green(int k) { return colour(k) == game().ColorPrav(); }
  bool flashing(int k) { return clip_playing(tile(k) + "/NePrav", ChislaGameController::kClipNePrav); }
  std::string picture(int k) {
    const auto& s = object(tile(k) + "/Picture").get_component<engine::Image>()->sprite();
    return s ? s->path() : std::string();
  }
  int presses() {
    int n = 0;
    for (const auto& p : h.sounds()) n += p.source_path == kGame && p.index == 0;
    return n;
  }
  // The rank on each tile, in tile order.
  std::vector<int> layout() {
    std::vector<int> out;
    for (int k = 0; k < kTiles; ++k) out.push_back(rank_on(k));
    return out;
  }
};

TEST_F(NumbersTest, EveryNumberIsLaidOnceWithItsPictureAndTheLayoutFollowsTheSeed) {
  // The deal is not there as soon as the scene is loaded, so wait until every number has been
  // drawn.
  ASSERT_TRUE(step_until([&] { return game().random_chisla().size() == kTiles; }));
  const std::map<int, std::string> pictures = {
      {0, "pictures/n1.svg"}, {1, "pictures/n2.svg"}, {2, "pictures/n3.svg"}, {3, "pictures/n4.svg"}};
  std::set<int> ranks;
  for (int k = 0; k < kTiles; ++k) {
    ranks.insert(rank_on(k));
    EXPECT_EQ(ctrl(k).Chislo(), game().random_chisla()[static_cast<std::size_t>(k)]);
    EXPECT_EQ(picture(k), pictures.at(rank_on(k)));
    EXPECT_EQ(colour(k), engine::Color{});
  }
  EXPECT_EQ(ranks.size(), 4u);
  const auto first = layout();
  std::set<std::vector<int>> layouts;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    vetrik::ApplicationController::Reset();
    // The seed is set before loading, because the draw happens once the scene runs.
    h.engine().random().seed(seed);
    load_file("scenes/numbers.yaml");
    ASSERT_TRUE(step_until([&] { return game().random_chisla().size() == kTiles; }));
    // Seed 1 must repeat the first deal, which was made without setting a seed in this test.
    if (seed == 1) {
      EXPECT_EQ(layout(), first);
    }
    layouts.insert(layout());
  }
  // Different seeds may give the same layout, so all this asks is that the six do not all agree.
  EXPECT_GT(layouts.size(), 1u);
}

// Dealt again and again, the smallest number lands on each tile about a quarter of the time.
TEST_F(NumbersTest, TheSmallestNumberLandsOnEveryTileAlike) {
  ASSERT_TRUE(step_until([&] { return game().random_chisla().size() == kTiles; }));
  constexpr int kDeals = 2000;
  int first_on[kTiles] = {};
  for (std::uint32_t seed = 1; seed <= kDeals; ++seed) {
    h.engine().random().seed(seed);
    // Deals again directly, without reloading the level, which keeps 2000 deals quick. The seeds
    // are fixed, so the counts are the same on every run.
    game().InitForStartGame();
    ++first_on[tile_of(0)];
  }
  // 500 expected on each tile; 15 % is more than three standard deviations.
  for (int k = 0; k < kTiles; ++k) {
    // The standard deviation is the root of 2000 x 0.25 x 0.75, about 19.4, so the margin of 75 is
    // nearly four of them.
    EXPECT_GT(first_on[k], 425) << "tile " << k;
    EXPECT_LT(first_on[k], 575) << "tile " << k;
  }
}

TEST_F(NumbersTest, TilesTappedInRankOrderTurnGreenOneFrameApartAndTheLastEndsTheGame) {
  play_to_game();
  ASSERT_TRUE(h.tap(tile(tile_of(0))));
  EXPECT_TRUE(green(tile_of(0)));
  EXPECT_TRUE(ctrl(tile_of(0)).EstVybran());
  EXPECT_EQ(ChisloImageController::TargetIndex(), 1);
  EXPECT_FALSE(game().DoNot()) << "a right tap holds back the next one";
  EXPECT_FALSE(flashing(tile_of(0)));
  EXPECT_EQ(presses(), 1);
  // The tap helper presses in the frame right after the last release.
  ASSERT_TRUE(h.tap(tile(tile_of(1))));
  ASSERT_TRUE(h.tap(tile(tile_of(2))));
  EXPECT_EQ(ChisloImageController::TargetIndex(), 3);
  for (int rank = 0; rank < 3; ++rank) EXPECT_TRUE(green(tile_of(rank)));
  EXPECT_FALSE(green(tile_of(3)));

  ASSERT_TRUE(h.tap(tile(tile_of(3))));
  // The target has passed the last rank, 3, so no tile is left to find.
  EXPECT_EQ(ChisloImageController::TargetIndex(), kTiles);
  EXPECT_TRUE(active(kGame)) << "the end sequence shows the last green tile before it closes the panel";
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 0);
  EXPECT_EQ(presses(), 4);
}

TEST_F(NumbersTest, TheOneMistakeFlashesTheTileAndRestartsTheGameWithANewLayout) {
  play_to_game();
  ASSERT_TRUE(h.tap(tile(tile_of(0))));
  // Rank 2 is wrong because rank 1 is wanted next. The tile is remembered by index, as the checks
  // below concern the tile that was tapped.
  const int wrong = tile_of(2);
  ASSERT_TRUE(h.tap(tile(wrong)));
  EXPECT_TRUE(flashing(wrong));
  EXPECT_FALSE(green(wrong));
  EXPECT_TRUE(game().DoNot());
  EXPECT_EQ(ChisloImageController::TargetIndex(), 1);
  // Taps during the reaction are not taken.
  ASSERT_TRUE(h.tap(tile(tile_of(1))));
  EXPECT_FALSE(green(tile_of(1)));
  EXPECT_EQ(presses(), 2);
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "1/1");

  wait_for_end_of_game(kGame);
  ASSERT_TRUE(active(kRestart));
  EXPECT_FALSE(active("/NextPanel"));
  EXPECT_EQ(canvas().KolOshibok(), 1);
  ASSERT_TRUE(h.tap("/LevelMainCanvas/RestartGamePanel/ConfirmButton"));
  h.step();
  EXPECT_EQ(ChisloImageController::TargetIndex(), 0);
  for (int k = 0; k < kTiles; ++k) {
    EXPECT_EQ(colour(k), engine::Color{}) << k;
    EXPECT_FALSE(ctrl(k).EstVybran()) << k;
  }
  // Dealt again: every rank once more, on tiles drawn anew.
  const auto again = layout();
  EXPECT_EQ(std::set<int>(again.begin(), again.end()).size(), 4u);
  play_to_game();
  // The tiles are looked up again for the new deal, and the win shows that the restart left
  // nothing behind that blocks play.
  for (int rank = 0; rank < kTiles; ++rank) ASSERT_TRUE(h.tap(tile(tile_of(rank))));
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
}

TEST_F(NumbersTest, OnlyAPressAndAReleaseOnTheSameFreeTileIsATap) {
  wait_for_rules();
  // Before the rules are closed.
  ASSERT_TRUE(h.tap(tile(tile_of(0))));
  EXPECT_EQ(presses(), 0);
  close_rules();

  const int a = tile_of(0);
  const int b = tile_of(1);
  h.pointer_down(engine::Harness::centre_of(object(tile(a))));
  h.step();
  EXPECT_EQ(presses(), 1) << "the press sounds at once";
  h.pointer_move(engine::Harness::centre_of(object(tile(b))));
  h.pointer_up(engine::Harness::centre_of(object(tile(b))));
  h.step();
  EXPECT_FALSE(green(a));
  EXPECT_FALSE(green(b));
  EXPECT_FALSE(flashing(b));
  EXPECT_EQ(ChisloImageController::TargetIndex(), 0);
  EXPECT_EQ(ctrl(a).Target(), nullptr);

  // Outside every tile.
  h.tap(engine::Vec2{0, 400});
  EXPECT_EQ(presses(), 1);

  ASSERT_TRUE(h.tap(tile(a)));
  ASSERT_TRUE(green(a));
  // A found tile is silent and no mistake.
  ASSERT_TRUE(h.tap(tile(a)));
  EXPECT_EQ(presses(), 2);
  EXPECT_FALSE(flashing(a));
  EXPECT_FALSE(game().DoNot());
  EXPECT_EQ(ChisloImageController::TargetIndex(), 1);

  // A quick tap, or a slow frame, brings the press and the release in one frame: it is a tap.
  const int next = tile_of(1);
  h.pointer_down(engine::Harness::centre_of(object(tile(next))));
  h.pointer_up(engine::Harness::centre_of(object(tile(next))));
  h.step();
  EXPECT_TRUE(green(next));
  EXPECT_EQ(ChisloImageController::TargetIndex(), 2);
  EXPECT_EQ(presses(), 3);
}

TEST_F(NumbersTest, AListOneNumberShortLeavesTheLastTileEmptyAndSilent) {
  // Replaces the scene loaded by SetUp with one that has three numbers for the four tiles.
  load_file("scenes/numbers_short.yaml");
  play_to_game();
  ASSERT_EQ(game().random_chisla().size(), 3u);
  EXPECT_EQ(ctrl(3).Chislo(), nullptr);
  EXPECT_FALSE(object(tile(3) + "/Picture").get_component<engine::Image>()->enabled());
  ASSERT_TRUE(h.tap(tile(3)));
  EXPECT_EQ(presses(), 0);
  EXPECT_FALSE(flashing(3));
  // The three right taps bring the target to 3, one short of the four tiles, so the win is not
  // reached and the panel must still be open after the wait.
  for (int rank = 0; rank < 3; ++rank) ASSERT_TRUE(h.tap(tile(tile_of(rank))));
  h.step_seconds(2.0f);
  EXPECT_TRUE(active(kGame)) << "four tiles with three numbers cannot be won";
}

// Level 2 opened at the numbers, played with the keys alone.
class NumbersKeysTest : public game_test::GameTest {
 protected:
  NumbersKeysTest() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) {}
  void SetUp() override { ASSERT_TRUE(level2_play::reach(h, level2_play::Game::Numbers)); }

  ChislaGameController& game() { return *h.component<ChislaGameController>(kGame); }
  engine::SceneObject& frame() { return object(std::string(kGame) + "/Ramka"); }
  bool frame_to(engine::SceneObject* tile) {
    return key_play::frame_to(h, [&] { return game().tile_under_frame(); }, tile);
  }
  bool green(engine::SceneObject* tile) { return tile->get_component<engine::Image>()->color() == game().ColorPrav(); }
  bool flashing(engine::SceneObject* tile) {
    return tile->child(0)->get_component<engine::Animation>()->is_playing(ChislaGameController::kClipNePrav);
  }
  int presses() {
    int n = 0;
    for (const auto& p : h.sounds()) n += p.source_path == kGame && p.index == 0;
    return n;
  }
};

TEST_F(NumbersKeysTest, ReturnOnEachTileInTurnPicksItAsATapAndTheLastWins) {
  EXPECT_FALSE(frame().active_self()) << "the Return that closed the rules shows no frame";
  const std::vector<engine::SceneObject*> tiles = level2_play::tiles_in_order(h);
  ASSERT_EQ(tiles.size(), 6u);
  for (std::size_t rank = 0; rank < tiles.size(); ++rank) {
    SCOPED_TRACE(rank);
    ASSERT_TRUE(frame_to(tiles[rank]));
    EXPECT_TRUE(frame().active_self());
    EXPECT_EQ(frame().world_position(), tiles[rank]->world_position());
    h.press_key(rank % 2 ? engine::Key::Space : engine::Key::Return);
    EXPECT_TRUE(green(tiles[rank]));
    EXPECT_EQ(presses(), static_cast<int>(rank) + 1);
    // A found tile takes Return no more: no sound, no mistake.
    h.press_key(engine::Key::Return);
    EXPECT_EQ(presses(), static_cast<int>(rank) + 1);
  }
  h.step_seconds(1.05f);  // the win's moment shows the finished board
  EXPECT_FALSE(frame().active_self()) << "the frame goes as the game ends";
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  EXPECT_FALSE(active(kRestart));
  EXPECT_TRUE(active("/MemoryDialoguePanel"));
}

// While the wrong tile flashes the frame still moves, but Return picks nothing; the restart follows.
TEST_F(NumbersKeysTest, AWrongTilePickedWithTheKeysFlashesAndReturnWaitsForTheRestart) {
  const std::vector<engine::SceneObject*> tiles = level2_play::tiles_in_order(h);
  ASSERT_TRUE(frame_to(tiles[2]));
  h.press_key(engine::Key::Return);
  EXPECT_TRUE(flashing(tiles[2]));
  EXPECT_FALSE(green(tiles[2]));
  ASSERT_TRUE(frame_to(tiles[0]));
  h.press_key(engine::Key::Return);
  EXPECT_FALSE(green(tiles[0]));
  EXPECT_EQ(presses(), 1);
  EXPECT_EQ(ChisloImageController::TargetIndex(), 0);
  ASSERT_TRUE(step_until([&] { return active(kRestart); }));
  EXPECT_FALSE(frame().active_self());
}

}  // namespace
