// The gas path in a fixture level of three places and three tiles: the deal, what a drop does (onto
// a free place, an occupied one, between places, back onto its own place), the check of a full
// board, right and wrong, the restart after three wrong boards, the panel moved and grown under the
// board, a pause while a tile is carried, the keys alone to a win, and a list one picture short.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "game/key_play.h"
#include "game/level/shell_fixture.h"
#include "games/placement/put_gaza_game_controller.h"
#include "games/placement/put_gaza_image.h"
#include "games/placement/put_gaza_image_controller.h"
#include "games/placement/put_gaza_place_controller.h"

namespace {

using engine::Key;
using engine::Vec2;
using vetrik::PutGazaGameController;
using vetrik::PutGazaImageController;

constexpr const char* kGame = "/PutGazaGame";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
constexpr int kTiles = 3;

class GasPathTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override { load_file("scenes/gaspath.yaml"); }

  PutGazaGameController& game() { return *h.component<PutGazaGameController>(kGame); }
  static std::string tile_path(int t) { return std::string(kGame) + "/Tiles/Tile" + std::to_string(t); }
  static std::string place_path(int p) { return std::string(kGame) + "/Places/Place" + std::to_string(p); }
  PutGazaImageController& tile(int t) { return *h.component<PutGazaImageController>(tile_path(t)); }
  engine::SceneObject& place(int p) { return object(place_path(p)); }
  // The tile showing the picture that belongs on place p.
  int picture(int p) {
    for (int t = 1; t <= kTiles; ++t)
      if (tile(t).PutGazaImage() && tile(t).PutGazaImage()->Index() == p) return t;
    ADD_FAILURE() << "no tile shows the picture of place " << p;
    return 1;
  }
  // The place the tile sits on (0: none).
  int place_of(int t) {
    for (int p = 1; p <= kTiles; ++p)
      if (tile(t).PutGazaPlaceGO() == &place(p)) return p;
    return 0;
  }
  Vec2 at(int t) { return object(tile_path(t)).world_position(); }
  bool at_home(int t) { return at(t) == tile(t).HomePosition(); }
  int sounds(int index) {
    int n = 0;
    for (const auto& s : h.sounds()) n += s.source_path == kGame && s.index == index;
    return n;
  }
  bool flashing(int t) { return clip_playing(tile_path(t) + "/NePrav", PutGazaImageController::kClipNePrav); }
  bool green(int t) { return object(tile_path(t)).get_component<engine::Image>()->color() == game().ColorPrav(); }
  int mistakes() { return oshibki().KolvoOshibok(); }

  // Takes the tile at its centre and lets it go at the point, over a few frames.
  void drag(int t, Vec2 to) {
    const Vec2 from = at(t);
    h.pointer_down(from);
    h.step();
    h.pointer_move((from + to) * 0.5f);
    h.step();
    h.pointer_move(to);
    h.step();
    h.pointer_up(to);
    h.step();
  }
  void drop_on(int t, int p) { drag(t, place(p).world_position()); }
  // The picture of place `from` onto place `to` (the way a child plays: by what the tile shows).
  void put(int from, int to) { drop_on(picture(from), to); }
  // Every place filled: the picture of place k onto place order[k - 1].
  void fill(const std::vector<int>& order) {
    for (int k = 1; k <= kTiles; ++k) put(k, order[static_cast<std::size_t>(k - 1)]);
  }
  // A tile off the board: between the tray's tiles, where no place is.
  static constexpr Vec2 kNowhere{150, 0};
};

TEST_F(GasPathTest, TheDealGivesEachTileItsOwnPictureAndNotesWhereItsPlaceStands) {
  wait_for_rules();
  std::set<int> numbers;
  for (int t = 1; t <= kTiles; ++t) {
    const vetrik::PutGazaImage* record = tile(t).PutGazaImage();
    ASSERT_NE(record, nullptr) << t;
    numbers.insert(record->Index());
    EXPECT_EQ(object(tile_path(t) + "/Picture").get_component<engine::Image>()->sprite(), record->Image());
    EXPECT_EQ(label(tile_path(t) + "/Caption"), record->Text());
    const Vec2 own = place(record->Index()).world_position();
    EXPECT_EQ(Vec2(record->xPos(), record->yPos()), own) << "the panel stands at the origin, unscaled";
    EXPECT_TRUE(at_home(t));
    EXPECT_FALSE(tile(t).EstVybran());
    EXPECT_EQ(tile(t).PutGazaPlacesGOList().size(), 3u);
  }
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(game().CountVybran(), 0);
  EXPECT_EQ(game().EndGameCount(), 0);

  // Every order of the pictures on the tiles comes, each picture on the first tile alike.
  std::map<int, int> on_first;
  std::set<std::vector<int>> orders;
  for (std::uint32_t seed = 1; seed <= 1200; ++seed) {
    h.engine().random().seed(seed);
    game().SetInterface();
    std::vector<int> order;
    for (int t = 1; t <= kTiles; ++t) order.push_back(tile(t).PutGazaImage()->Index());
    orders.insert(order);
    ++on_first[order[0]];
  }
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& [number, count] : on_first) {
    EXPECT_GT(count, 340) << number;  // 400 expected
    EXPECT_LT(count, 460) << number;
  }
}

// One board played move by move: each drop lands on a free place holding the tile's centre, with
// the landing sound, or flies home in silence; a tile on its own place counts once, however often it
// is lifted and put back, and no longer once it has moved on.
TEST_F(GasPathTest, ADropLandsOnAFreePlaceOrFliesHomeAndATileOnItsOwnPlaceCountsOnce) {
  play_to_game();
  struct Move {
    const char* what;
    int picture;  // the tile showing the picture of that place
    int onto;     // a place, or 0 for kNowhere
    int lands;    // the place it sits on afterwards, 0 for home
    int count, end_game;
    bool landing_sound;
  };
  const Move moves[] = {
      {"onto its own place", 1, 1, 1, 1, 1, true},
      {"onto an occupied place", 2, 1, 0, 1, 1, false},
      {"between the places", 2, 0, 0, 1, 1, false},
      {"taken from its own place and put back", 1, 1, 1, 1, 1, true},
      {"from its own place onto another", 1, 2, 2, 1, 0, true},
      {"onto a place its picture does not belong on", 2, 1, 1, 2, 0, true},
      {"from a place back off the board", 1, 0, 0, 1, 0, false},
      {"from home onto a free place", 1, 3, 3, 2, 0, true},
  };
  for (const Move& m : moves) {
    const int t = picture(m.picture);
    const int presses = sounds(0), landings = sounds(1);
    if (m.onto)
      drop_on(t, m.onto);
    else
      drag(t, kNowhere);
    EXPECT_EQ(place_of(t), m.lands) << m.what;
    EXPECT_EQ(at(t), m.lands ? place(m.lands).world_position() : tile(t).HomePosition()) << m.what;
    EXPECT_EQ(tile(t).EstVybran(), m.lands != 0) << m.what;
    EXPECT_EQ(game().CountVybran(), m.count) << m.what;
    EXPECT_EQ(game().EndGameCount(), m.end_game) << m.what;
    EXPECT_EQ(sounds(0), presses + 1) << m.what;
    EXPECT_EQ(sounds(1), landings + (m.landing_sound ? 1 : 0)) << m.what;
    EXPECT_EQ(object(tile_path(t)).local_z(), 0.0f) << m.what << ": the tile is put down";
  }
  for (int p = 1; p <= kTiles; ++p)
    EXPECT_EQ(place(p).get_component<vetrik::PutGazaPlaceController>()->EstVybran(), p != 2) << p;

  // A press and its release in one frame lift the tile and put it back on its place.
  const int t = picture(1);
  h.pointer_down(at(t));
  h.pointer_up(at(t));
  h.step();
  EXPECT_EQ(place_of(t), 3);
  EXPECT_EQ(game().CountVybran(), 2);
  EXPECT_EQ(mistakes(), 0);
}

// A wrong full board: one mistake and the wrong sound once, the tiles off their place flash, nothing
// moves for a second. Lifting a tile and putting it back where it lay is no new try; another wrong
// board is.
TEST_F(GasPathTest, AFullWrongBoardCountsOneMistakeAndIsJudgedAgainOnlyWhenItHasChanged) {
  play_to_game();
  fill({1, 3, 2});
  EXPECT_TRUE(game().DoNot());
  h.step_seconds(0.2f);
  EXPECT_EQ(mistakes(), 1);
  EXPECT_EQ(sounds(2), 1);
  EXPECT_FALSE(flashing(picture(1)));
  EXPECT_TRUE(flashing(picture(2)));
  EXPECT_TRUE(flashing(picture(3)));
  const int t = picture(2);
  drag(t, kNowhere);
  EXPECT_EQ(place_of(t), 3) << "a tile moved while the board was judged";
  h.step_seconds(0.8f);
  EXPECT_FALSE(game().DoNot());
  EXPECT_EQ(game().CountVybran(), 3);

  put(2, 3);
  h.pointer_down(at(picture(3)));
  h.pointer_up(at(picture(3)));
  h.step_seconds(1.2f);
  EXPECT_EQ(mistakes(), 1) << "the same board again";
  EXPECT_FALSE(game().DoNot());

  // Every picture on another's place.
  drag(picture(1), kNowhere);
  put(3, 1);
  put(1, 2);
  EXPECT_TRUE(game().DoNot());
  h.step_seconds(0.2f);
  EXPECT_EQ(mistakes(), 2);
  for (int k = 1; k <= kTiles; ++k) EXPECT_TRUE(flashing(picture(k))) << k;
  EXPECT_EQ(sounds(2), 2);
}

TEST_F(GasPathTest, ARightBoardTurnsTheTilesGreenAndWinsASecondLater) {
  play_to_game();
  fill({1, 2, 3});
  EXPECT_EQ(game().EndGameCount(), 3);
  EXPECT_TRUE(game().DoNot());
  for (int t = 1; t <= kTiles; ++t) EXPECT_TRUE(green(t)) << t;
  h.step_seconds(0.9f);
  EXPECT_TRUE(active(kGame));
  EXPECT_FALSE(clip_playing("/LevelMainCanvas/PobedaPanel", "PobedaAnim"));
  h.step_seconds(0.2f);
  EXPECT_TRUE(clip_playing("/LevelMainCanvas/PobedaPanel", "PobedaAnim")) << "the win's moment";
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(mistakes(), 0);
}

TEST_F(GasPathTest, TheThirdWrongBoardRestartsWithEveryTileHomeAndAFreshDeal) {
  play_to_game();
  const std::vector<std::vector<int>> wrong = {{1, 3, 2}, {2, 1, 3}, {3, 2, 1}};
  for (const std::vector<int>& order : wrong) {
    for (int t = 1; t <= kTiles; ++t)
      if (place_of(t)) drag(t, kNowhere);
    fill(order);
    h.step_seconds(1.1f);
  }
  EXPECT_EQ(mistakes(), 3);
  wait_for_end_of_game(kGame);
  ASSERT_TRUE(active(kRestart));
  EXPECT_FALSE(active("/NextPanel"));

  ASSERT_TRUE(h.tap("/LevelMainCanvas/RestartGamePanel/ConfirmButton"));
  wait_for_rules();
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "0/3");
  std::set<int> numbers;
  for (int t = 1; t <= kTiles; ++t) {
    EXPECT_TRUE(at_home(t)) << t;
    EXPECT_FALSE(tile(t).EstVybran()) << t;
    EXPECT_FALSE(tile(t).EstPrav()) << t;
    EXPECT_FALSE(green(t)) << t;
    numbers.insert(tile(t).PutGazaImage()->Index());
  }
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3}));
  for (int p = 1; p <= kTiles; ++p) EXPECT_FALSE(place(p).get_component<vetrik::PutGazaPlaceController>()->EstVybran());
  EXPECT_EQ(game().CountVybran(), 0);
  EXPECT_EQ(game().EndGameCount(), 0);
  close_rules();
  fill({1, 3, 2});
  h.step_seconds(0.2f);
  EXPECT_EQ(mistakes(), 1) << "the board judged before the restart is forgotten";
}

// The panel grows in its opening and may stand anywhere: a tile's home and its own place are spots
// of the panel, wherever it is when the tile lands.
TEST_F(GasPathTest, HomeAndTheOwnPlaceAreSpotsOfThePanelWhereverItStands) {
  play_to_game();
  engine::SceneObject& panel = object(kGame);
  const Vec2 home_before = at(1);
  panel.set_local_scale({0.9f, 0.9f});
  panel.set_local_position({40, -30});
  h.step();
  drag(1, {150, 600});  // off the board
  const Vec2 home = Vec2(40, -30) + home_before * 0.9f;
  EXPECT_NEAR(at(1).x, home.x, 0.01f);
  EXPECT_NEAR(at(1).y, home.y, 0.01f);
  fill({1, 2, 3});
  EXPECT_EQ(game().EndGameCount(), 3);
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
}

// A pause or the rules while a tile is carried, by the pointer or by the keys, send it home; the
// key frame comes back to it.
TEST_F(GasPathTest, APauseSendsTheCarriedTileHome) {
  play_to_game();
  put(1, 1);
  const int t = picture(1);
  h.pointer_down(at(t));
  h.step();
  h.pointer_move(place(2).world_position());
  h.step();
  EXPECT_TRUE(tile(t).Carried());
  EXPECT_EQ(object(tile_path(t)).local_z(), vetrik::DragDrop::kLift);
  canvas().Pause();
  h.step();
  EXPECT_TRUE(at_home(t));
  EXPECT_FALSE(tile(t).Carried());
  EXPECT_EQ(game().CountVybran(), 0);
  EXPECT_EQ(game().EndGameCount(), 0) << "it is no longer on its own place";
  canvas().Resume();
  h.pointer_up(place(2).world_position());
  h.step();
  EXPECT_TRUE(at_home(t)) << "the release after the pause drops nothing";

  h.press_key(Key::Right);
  ASSERT_TRUE(key_play::frame_to(h, [&] { return game().under_frame(); }, &object(tile_path(t))));
  h.press_key(Key::Return);
  ASSERT_EQ(game().key_tile(), &tile(t));
  canvas().Pause();
  h.step();
  canvas().Resume();
  h.step();
  EXPECT_TRUE(at_home(t));
  EXPECT_EQ(game().key_tile(), nullptr);
  EXPECT_EQ(game().under_frame(), &object(tile_path(t)));
}

// The keys: the frame over the tiles, Return takes one up over the place it came from or the first
// free one, the arrows carry it over the places, Return puts it down (home when the place is taken);
// a press of the pointer elsewhere sends it home.
TEST_F(GasPathTest, TheKeysTakeUpATileCarryItOverThePlacesAndPutItDown) {
  wait_for_rules();
  h.press_key(Key::Right);
  EXPECT_EQ(game().under_frame(), nullptr) << "the keys wait for the rules to close";
  close_rules();
  const auto tile_object = [&](int t) { return &object(tile_path(t)); };
  const auto place_object = [&](int p) { return &object(place_path(p)); };
  struct Step {
    Key key;
    engine::SceneObject* frame_on;
    int carried;  // the tile the keys carry, 0 for none
  };
  const std::vector<Step> steps = {
      {Key::Right, tile_object(1), 0},  {Key::Right, tile_object(2), 0},  {Key::Return, place_object(1), 2},
      {Key::Right, place_object(2), 2}, {Key::Right, place_object(3), 2}, {Key::Return, tile_object(2), 0},
      {Key::Left, tile_object(1), 0},   {Key::Return, place_object(1), 1}, {Key::Right, place_object(2), 1},
      {Key::Right, place_object(3), 1}, {Key::Return, tile_object(1), 0}, {Key::Up, tile_object(2), 0},
      {Key::Return, place_object(3), 2}, {Key::Left, place_object(2), 2}, {Key::Return, tile_object(2), 0},
  };
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Step& s = steps[k];
    h.press_key(s.key);
    EXPECT_EQ(game().under_frame(), s.frame_on) << "step " << k;
    EXPECT_TRUE(active(std::string(kGame) + "/Ramka")) << "step " << k;
    EXPECT_EQ(game().key_tile(), s.carried ? &tile(s.carried) : nullptr) << "step " << k;
    if (s.carried) {
      EXPECT_EQ(at(s.carried), (s.frame_on->world_position() + Vec2{0, PutGazaImageController::kKeyLift})) << "step " << k;
    }
  }
  EXPECT_EQ(place_of(2), 2) << "taken up over the place it came from, and moved on";
  EXPECT_EQ(place_of(1), 0) << "Return on a taken place sends the tile home";
  EXPECT_TRUE(at_home(1));
  EXPECT_EQ(sounds(1), 2);

  // Tile 1 over place 1: a press elsewhere sends it home, a press on it hands it to the pointer.
  h.press_key(Key::Left);
  h.press_key(Key::Return);
  ASSERT_EQ(game().key_tile(), &tile(1));
  EXPECT_EQ(game().under_frame(), place_object(1));
  h.pointer_down({150, 0});
  h.pointer_up({150, 0});
  h.step();
  h.step();
  EXPECT_TRUE(at_home(1));
  EXPECT_EQ(game().key_tile(), nullptr);
  EXPECT_EQ(game().under_frame(), tile_object(1));
  h.press_key(Key::Return);
  ASSERT_EQ(game().key_tile(), &tile(1));
  drop_on(1, 3);
  EXPECT_EQ(place_of(1), 3);
  EXPECT_EQ(game().key_tile(), nullptr);
  h.step();
  EXPECT_EQ(game().under_frame(), tile_object(1));
}

// The whole board with the keys alone: each picture walked to and taken up, carried to its place and
// put down; a taken-up tile goes first over the place it came from.
TEST_F(GasPathTest, TheKeysAloneWin) {
  play_to_game();
  const auto focused = [&] { return game().under_frame(); };
  for (int p = 1; p <= kTiles; ++p) {
    ASSERT_TRUE(key_play::frame_to(h, focused, &object(tile_path(picture(p))))) << p;
    h.press_key(Key::Return);
    ASSERT_TRUE(key_play::frame_to(h, focused, &place(p))) << p;
    h.press_key(Key::Return);
  }
  EXPECT_EQ(game().EndGameCount(), 3);
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_EQ(mistakes(), 0);
}

// One picture short of the tiles: the deal ends, the tile left over shows nothing and takes no
// press, and the board is never full (the check refuses such content).
TEST_F(GasPathTest, APictureShortOfTheTilesLeavesATileEmptyAndStill) {
  load_file("scenes/gaspath_short.yaml");
  play_to_game();
  int empty = 0;
  for (int t = 1; t <= kTiles; ++t)
    if (!tile(t).PutGazaImage()) empty = t;
  ASSERT_NE(empty, 0);
  EXPECT_FALSE(object(tile_path(empty) + "/Picture").get_component<engine::Image>()->enabled());
  EXPECT_EQ(label(tile_path(empty) + "/Caption"), "");
  drop_on(empty, 3);
  EXPECT_TRUE(at_home(empty));
  EXPECT_EQ(sounds(0), 0);
  h.press_key(Key::Right);
  ASSERT_TRUE(key_play::frame_to(h, [&] { return game().under_frame(); }, &object(tile_path(empty))));
  h.press_key(Key::Return);
  EXPECT_EQ(game().key_tile(), nullptr);
  put(1, 1);
  put(2, 2);
  EXPECT_EQ(game().CountVybran(), 2);
  EXPECT_FALSE(game().DoNot());
}

}  // namespace
