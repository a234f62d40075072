// The picture puzzle in the fixture level: the cut of the picture into regions of it, the shuffle,
// the list's layout and its scroll buttons and keys, a piece carried out of the list and snapped onto
// its place or dropped back, what holds the pieces (the pause, the full picture), the win, the time
// running out, and the whole game with the keys.
//
// The fixture's panel lies at the world's centre: the frame of 400 x 300 at (-300, 0), the list of
// 300 x 400 at (500, 0); the picture's four pieces are 200 x 150.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/application_controller.h"
#include "engine/io/key.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "game/level/shell_fixture.h"
#include "games/placement/full_image_controller.h"
#include "games/placement/puzzle_game_controller.h"
#include "games/placement/puzzle_image_controller.h"
#include "games/placement/scroll_button.h"

namespace {

using engine::Key;
using engine::SceneObject;
using engine::Vec2;
using vetrik::PuzzleGameController;
using vetrik::PuzzleImageController;

constexpr const char* kGame = "/PuzzleGamePanel";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class PuzzleTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override { load_file("scenes/puzzle.yaml"); }

  PuzzleGameController& game() { return *h.component<PuzzleGameController>(kGame); }
  static PuzzleImageController& piece(SceneObject* o) { return *o->get_component<PuzzleImageController>(); }
  SceneObject& numbered(int index) {
    for (SceneObject* o : game().PuzzleSpites())
      if (piece(o).Puzzle().Index() == index) return *o;
    ADD_FAILURE() << "no piece " << index;
    return *game().PuzzleSpites().front();
  }
  Vec2 place(const SceneObject& o) { return piece(const_cast<SceneObject*>(&o)).place_world(); }
  // The pieces in the list from its top down.
  std::vector<SceneObject*> listed() {
    std::vector<SceneObject*> out;
    for (auto it = game().RandomPuzzleSprites().rbegin(); it != game().RandomPuzzleSprites().rend(); ++it)
      if (piece(*it).EstVSpiske()) out.push_back(*it);
    return out;
  }
  SceneObject& top() { return *listed().front(); }
  float content_y() { return object("/PuzzleGamePanel/PuzzlePanel/ScrollPanel").local_position().y; }
  int sounds(int index) {
    return static_cast<int>(std::count_if(h.sounds().begin(), h.sounds().end(), [&](const engine::AudioPlay& p) {
      return p.source_path == kGame && p.index == index;
    }));
  }
  // A drag from one point to another: down, two moves, up, a frame each.
  void drag(Vec2 from, Vec2 to) {
    h.pointer_down(from);
    h.step();
    h.pointer_move((from + to) * 0.5f);
    h.step();
    h.pointer_move(to);
    h.step();
    h.pointer_up(to);
    h.step();
  }
  void drag(SceneObject& o, Vec2 to) { drag(o.world_position(), to); }
  void play_to_pieces() {
    play_to_game();
    ASSERT_TRUE(step_until([&] { return !game().DoNot(); }));
  }
};

// Every piece is a region of the one picture, row by row from the bottom left, with the centre of its
// place in the frame; the full picture shows the picture itself.
TEST_F(PuzzleTest, TheCutMakesRegionsOfTheOnePictureNumberedRowByRowFromTheBottomLeft) {
  wait_for_rules();
  ASSERT_EQ(game().PuzzleSpites().size(), 4u);
  EXPECT_EQ(game().PuzzleImage()->path(), "pictures/puzzle_a.svg");
  EXPECT_EQ(object("/PuzzleGamePanel/FullImagePanel/Picture").get_component<engine::Image>()->sprite(), game().PuzzleImage());
  struct Cut {
    int index;
    engine::Rect region;  // in the texture's pixels, from its top left
    Vec2 place;
  };
  const Cut cuts[] = {{1, {0, 150, 200, 150}, {-400, -75}},
                      {2, {200, 150, 200, 150}, {-200, -75}},
                      {3, {0, 0, 200, 150}, {-400, 75}},
                      {4, {200, 0, 200, 150}, {-200, 75}}};
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.index);
    SceneObject& o = numbered(c.index);
    EXPECT_EQ(o.name(), "Puzzle" + std::to_string(c.index) + "Image");
    EXPECT_TRUE(o.compare_tag("PuzzleImage"));
    EXPECT_EQ(o.parent(), &object("/PuzzleGamePanel/PuzzlePanel/ScrollPanel"));
    const engine::Sprite& sprite = *o.get_component<engine::Image>()->sprite();
    EXPECT_EQ(sprite.texture(), "pictures/puzzle_a.svg") << "a piece draws from the picture's own raster";
    EXPECT_EQ(sprite.texture_width(), 400);
    EXPECT_EQ(sprite.texture_height(), 300);
    EXPECT_EQ(sprite.region().x, c.region.x);
    EXPECT_EQ(sprite.region().y, c.region.y);
    EXPECT_EQ(sprite.size(), (Vec2{200, 150}));
    EXPECT_EQ(sprite.pivot(), (Vec2{0, 0}));
    EXPECT_EQ(o.rect_size(), (Vec2{200, 150}));
    EXPECT_EQ(o.get_component<engine::BoxCollider>()->size(), (Vec2{200, 150}));
    EXPECT_EQ(piece(&o).Puzzle().xPos(), c.place.x);
    EXPECT_EQ(piece(&o).Puzzle().yPos(), c.place.y);
    EXPECT_EQ(game().places()[static_cast<std::size_t>(c.index - 1)]->world_position(), c.place);
    EXPECT_TRUE(o.find_child("Kontur")->active_self());
    EXPECT_TRUE(piece(&o).EstVSpiske());
    EXPECT_TRUE(piece(&o).EstVybran()) << "the shuffle marks what it has dealt";
  }
}

// Whole-number divisions: a picture of 1000 x 700 in three rows of four gives pieces of 250 x 233,
// and its top row of one pixel is in no piece.
TEST(PuzzleCut, APictureNotAWholeNumberOfCellsLeavesItsLastPixelsOut) {
  engine::Harness h(game_test::content_options(VETRIK_TEST_DATA "/game/shell"));
  vetrik::ApplicationController::Reset();
  ASSERT_TRUE(h.load_scene_file("scenes/puzzle_odd.yaml"));
  h.step();
  auto& game = *h.component<PuzzleGameController>(kGame);
  for (int i = 0; i < 300 && game.PuzzleSpites().empty(); ++i) h.step();
  ASSERT_EQ(game.PuzzleSpites().size(), 12u);
  float top = 1000;
  for (SceneObject* o : game.PuzzleSpites()) {
    const engine::Sprite& sprite = *o->get_component<engine::Image>()->sprite();
    EXPECT_EQ(sprite.size(), (Vec2{250, 233}));
    top = std::min(top, sprite.region().y);
  }
  EXPECT_EQ(top, 1.0f);
}

// Over many seeds the list holds every piece once and never in the pieces' own order: the shuffle
// draws every order alike (drawing again while a drawn piece is taken, as the game's records are
// drawn, would too) and, when it comes out in the pieces' own order, changes its first piece for
// another. Three pieces have five other orders: all of them come, about alike.
TEST(PuzzleShuffle, NeverDealsAPieceTwiceNorThePiecesInTheirOwnOrder) {
  engine::Harness h(game_test::content_options(VETRIK_TEST_DATA "/game/shell"));
  vetrik::ApplicationController::Reset();
  ASSERT_TRUE(h.load_scene_file("scenes/puzzle_three.yaml"));
  h.step();
  auto& game = *h.component<PuzzleGameController>(kGame);
  for (int i = 0; i < 300 && game.PuzzleSpites().empty(); ++i) h.step();
  constexpr int kDeals = 3000;
  std::map<std::vector<int>, int> orders;
  std::set<std::string> pictures;
  for (std::uint32_t seed = 1; seed <= kDeals; ++seed) {
    h.engine().random().seed(seed);
    game.SetInterface();
    h.step();
    std::vector<int> order;
    for (SceneObject* o : game.RandomPuzzleSprites()) order.push_back(o->get_component<PuzzleImageController>()->Puzzle().Index());
    ASSERT_EQ(order.size(), 3u);
    ASSERT_EQ(std::set<int>(order.begin(), order.end()).size(), 3u) << "seed " << seed << " dealt a piece twice";
    ASSERT_NE(order, (std::vector<int>{1, 2, 3})) << "seed " << seed << " dealt the pieces in their own order";
    ++orders[order];
    pictures.insert(game.PuzzleImage()->path());
  }
  EXPECT_EQ(orders.size(), 5u);
  for (const auto& [order, count] : orders) {
    EXPECT_GT(count, 500) << order[0] << order[1] << order[2];  // 600 expected
    EXPECT_LT(count, 700) << order[0] << order[1] << order[2];
  }
  EXPECT_EQ(pictures.size(), 2u) << "either picture is chosen";
}

TEST(PuzzleList, APieceStandsInTheListAsIfShrunkToAtMost380Wide) {
  struct Case {
    int w, h;
    float list_height;
  };
  const Case cases[] = {{100, 100, 100}, {380, 50, 50}, {500, 200, 150.9f}};
  for (const Case& c : cases)
    EXPECT_NEAR(PuzzleGameController::list_height(engine::Sprite("p.svg", c.w, c.h)), c.list_height, 0.05f) << c.w;
}

// The pieces stand 70 apart and 70 from the content's ends, the first of the shuffled order lowest;
// the content is as high as they need and kept inside the view: one shorter than the view is shown
// from its top, and leaving pieces close their gaps.
TEST_F(PuzzleTest, TheListStacksItsPiecesSeventyApartAndKeepsTheirContentInView) {
  play_to_pieces();
  const SceneObject& content = object("/PuzzleGamePanel/PuzzlePanel/ScrollPanel");
  EXPECT_EQ(game().HeightScroll(), 950);  // 70 + 4 x (150 + 70)
  EXPECT_EQ(content.rect_size(), (Vec2{300, 950}));
  EXPECT_EQ(content_y(), -275) << "from its top";
  const float slots[] = {-330, -110, 110, 330};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(game().RandomPuzzleSprites()[i]->local_position(), (Vec2{0, slots[i]})) << i;

  // Three pieces taken out onto the board: one left, 290 high, shown from the view's top with its
  // piece at the content's centre.
  const Vec2 spots[] = {{100, 100}, {100, -100}, {-300, 0}};
  for (const Vec2& spot : spots) drag(top(), spot);
  ASSERT_EQ(listed().size(), 1u);
  EXPECT_EQ(game().HeightScroll(), 290);
  EXPECT_EQ(content_y(), 55);
  EXPECT_EQ(listed().front()->local_position(), (Vec2{0, 0}));
  // One back over the list: it goes to its slot below or above the other, as the shuffle put it.
  SceneObject* back = nullptr;
  for (SceneObject* o : game().PuzzleSpites())
    if (!piece(o).EstVSpiske()) back = o;
  drag(*back, {500, 0});
  ASSERT_TRUE(piece(back).EstVSpiske());
  EXPECT_EQ(back->parent(), &content);
  EXPECT_EQ(game().HeightScroll(), 510);
  const auto& order = game().RandomPuzzleSprites();
  const auto at = [&](const SceneObject* o) { return std::find(order.begin(), order.end(), o) - order.begin(); };
  const SceneObject* other = listed().front() == back ? listed().back() : listed().front();
  const bool back_lower = at(back) < at(other);
  EXPECT_EQ(back->local_position().y, back_lower ? -110 : 110);
  EXPECT_EQ(other->local_position().y, back_lower ? 110 : -110);
}

// A button held scrolls six units a frame its way, from the frame it is pressed to the pointer going
// up, to the list's end and no further; the keys scroll the frame after they go down, each button a
// step, and sound as they go down and up.
TEST_F(PuzzleTest, TheScrollButtonsAndTheUpAndDownKeysScrollTheListToItsEnds) {
  play_to_pieces();
  const Vec2 down = engine::Harness::centre_of(object("/PuzzleGamePanel/ScrollDown"));
  const Vec2 up = engine::Harness::centre_of(object("/PuzzleGamePanel/ScrollUp"));
  h.pointer_down(down);
  h.step();
  EXPECT_NEAR(content_y(), -269, 0.01f);
  EXPECT_EQ(sounds(0), 1);
  h.step(9);
  EXPECT_NEAR(content_y(), -215, 0.01f);
  EXPECT_TRUE(h.component<vetrik::ScrollButton>("/PuzzleGamePanel/ScrollDown")->pressed());
  h.pointer_up({0, 0});
  h.step();
  EXPECT_EQ(sounds(1), 1) << "released anywhere";
  h.step(5);
  EXPECT_NEAR(content_y(), -215, 0.01f);
  h.pointer_down(down);
  h.step(200);
  EXPECT_NEAR(content_y(), 275, 0.01f) << "the list's bottom at the view's bottom";
  h.pointer_up(down);
  h.step();

  h.key_down(Key::Up);
  h.step();
  EXPECT_NEAR(content_y(), 275, 0.01f) << "the frame a key goes down only sounds";
  EXPECT_EQ(sounds(0), 4) << "once for each button";
  h.step();
  EXPECT_NEAR(content_y(), 263, 0.01f);
  h.step(3);
  EXPECT_NEAR(content_y(), 227, 0.01f);
  h.key_up(Key::Up);
  h.step();
  EXPECT_EQ(sounds(1), 4);
  h.pointer_down(up);
  h.step(200);
  EXPECT_NEAR(content_y(), -275, 0.01f) << "the list's top at the view's top";
  h.pointer_up(up);
  h.step();

  // Paused, the buttons and the keys do nothing.
  canvas().Pause();
  h.step();
  h.pointer_down(down);
  h.key_down(Key::Down);
  h.step(10);
  EXPECT_NEAR(content_y(), -275, 0.01f);
  h.pointer_up(down);
  h.key_up(Key::Down);
  h.step();
}

// A piece dropped less than 60 units from its place on each axis snaps onto it, from the list or
// from the board; at 60 it lies where it was dropped. On its place it is counted once, presses reach
// it no more, it draws right after the frame and loses its outline.
TEST_F(PuzzleTest, APieceSnapsOntoItsPlaceWhenDroppedNearerThanSixtyOnEachAxis) {
  play_to_pieces();
  SceneObject& a = top();
  // Offsets towards the frame's middle, where the field keeps the piece where it was dropped.
  const float sx = place(a).x < -300 ? 1 : -1, sy = place(a).y < 0 ? 1 : -1;
  struct Drop {
    Vec2 off;
    bool snaps;
  };
  const Drop drops[] = {{{60 * sx, 0}, false}, {{0, 60 * sy}, false}, {{60 * sx, 59 * sy}, false}, {{59 * sx, 59 * sy}, true}};
  for (const Drop& d : drops) {
    drag(a, place(a) + d.off);
    EXPECT_EQ(piece(&a).EstPrav(), d.snaps) << d.off.x << " " << d.off.y;
    EXPECT_EQ(a.world_position(), place(a) + (d.snaps ? Vec2{} : d.off));
    EXPECT_FALSE(piece(&a).EstVSpiske());
  }
  EXPECT_EQ(game().EndGameCount(), 1);
  EXPECT_EQ(a.get_component<engine::BoxCollider>()->size(), (Vec2{0, 0}));
  EXPECT_EQ(a.sibling_index(), object("/PuzzleGamePanel/PuzzleImage").sibling_index() + 1);
  EXPECT_FALSE(a.find_child("Kontur")->active_self());
  // Pressed again it does not move, and it is not counted twice.
  const int presses = sounds(0);
  drag(place(a), {100, 100});
  EXPECT_EQ(a.world_position(), place(a));
  EXPECT_EQ(sounds(0), presses);
  EXPECT_EQ(game().EndGameCount(), 1);

  // Straight from the list, taken off its centre.
  SceneObject& b = top();
  const Vec2 taken = b.world_position() + Vec2{40, -30};
  drag(taken, place(b) + Vec2{40, -30} + Vec2{place(b).x < -300 ? 59.0f : -59.0f, 0});
  EXPECT_TRUE(piece(&b).EstPrav());
  EXPECT_EQ(b.world_position(), place(b));
  EXPECT_EQ(game().EndGameCount(), 2);
}

// Dropped away from its place a piece is kept in the field: its edges at most 50 beyond the frame's
// left and bottom, 80 above its top, and 50 short of the list; dropped with the pointer over the list
// it goes back into it.
TEST_F(PuzzleTest, APieceDroppedAwayIsKeptInTheFieldOrGoesBackToTheList) {
  play_to_pieces();
  SceneObject& c = top();
  struct Drop {
    const char* what;
    Vec2 at;
    Vec2 lies;
  };
  const Drop drops[] = {{"far left", {-900, 0}, {-450, 0}},
                        {"near the list", {320, 0}, {200, 0}},
                        {"below", {-300, -420}, {-300, -125}},
                        {"above", {-300, 430}, {-300, 155}},
                        {"in the field", {150, -50}, {150, -50}}};
  for (const Drop& d : drops) {
    drag(c, d.at);
    EXPECT_EQ(c.world_position(), d.lies) << d.what;
    EXPECT_FALSE(piece(&c).EstVSpiske()) << d.what;
    EXPECT_EQ(c.parent(), &object(kGame)) << d.what;
  }
  EXPECT_GT(c.sibling_index(), object("/PuzzleGamePanel/ScrollDown").sibling_index()) << "loose over the list and buttons";
  EXPECT_LT(c.sibling_index(), object("/PuzzleGamePanel/Ramka").sibling_index()) << "under the keys' frame";
  drag(c, {500, -150});
  EXPECT_TRUE(piece(&c).EstVSpiske());
  EXPECT_EQ(&top(), &c) << "back at its slot, the top one";
  EXPECT_EQ(game().HeightScroll(), 950);
  EXPECT_EQ(game().EndGameCount(), 0);
}

// A press and its release in one frame take nothing out of the list; a press on a piece that lies
// outside the list's area (scrolled away, under a scroll button) takes nothing.
TEST_F(PuzzleTest, OnlyAPieceCarriedOutLeavesTheListAndOnlyFromInsideItsArea) {
  play_to_pieces();
  SceneObject& t = top();
  const Vec2 slot = t.local_position();
  h.pointer_down(t.world_position());
  h.pointer_up(t.world_position());
  h.step();
  h.step();
  EXPECT_TRUE(piece(&t).EstVSpiske());
  EXPECT_EQ(t.parent(), &object("/PuzzleGamePanel/PuzzlePanel/ScrollPanel"));
  EXPECT_EQ(t.local_position(), slot);
  EXPECT_EQ(sounds(0), 1);
  EXPECT_EQ(sounds(1), 1);

  SceneObject& hidden = *listed()[2];  // at y -385, below the view, under the down button
  ASSERT_LT(hidden.world_position().y, -300);
  drag(hidden.world_position() + Vec2{0, 40}, {0, 300});
  EXPECT_TRUE(piece(&hidden).EstVSpiske());
  EXPECT_EQ(listed().size(), 4u);
}

// A drag the pause takes the input from is dropped back at once (here over the list, so the piece
// goes back into it); while the full picture is shown no piece reacts. The button shows it, the
// cross hides it, and the end of the game puts both away.
TEST_F(PuzzleTest, ThePauseDropsADragBackAndTheFullPictureHoldsThePieces) {
  play_to_pieces();
  SceneObject& t = top();
  h.pointer_down(t.world_position());
  h.step();
  h.pointer_move({-300, 0});
  h.step();
  EXPECT_FALSE(piece(&t).EstVSpiske());
  h.pointer_move({500, 100});
  h.step();
  canvas().Pause();
  h.step();
  EXPECT_FALSE(piece(&t).Carried());
  EXPECT_TRUE(piece(&t).EstVSpiske()) << "dropped back with the pointer over the list";
  h.pointer_up({500, 100});
  h.step();
  canvas().Resume();
  h.step();

  ASSERT_TRUE(h.tap("/PuzzleGamePanel/FullImageButton"));
  EXPECT_TRUE(game().FullImageShown());
  drag(top(), place(top()));
  EXPECT_TRUE(piece(&top()).EstVSpiske()) << "no piece reacts while the picture is shown";
  ASSERT_TRUE(h.tap("/PuzzleGamePanel/FullImagePanel/CloseButton"));
  EXPECT_FALSE(game().FullImageShown());
  ASSERT_TRUE(h.tap("/PuzzleGamePanel/FullImageButton"));
  h.press_key(Key::Return);
  EXPECT_FALSE(game().FullImageShown()) << "Return closes it too";
  ASSERT_TRUE(h.tap("/PuzzleGamePanel/FullImageButton"));
  game().InitForEndGame();
  EXPECT_FALSE(active("/PuzzleGamePanel/FullImagePanel"));
  EXPECT_FALSE(active("/PuzzleGamePanel/FullImageButton"));
}

// The last piece on its place holds the input at once and ends the game half a second later, with
// the next panel.
TEST_F(PuzzleTest, TheLastPieceOnItsPlaceHoldsTheInputAndWinsHalfASecondLater) {
  play_to_pieces();
  for (int k = 0; k < 3; ++k) drag(top(), place(top()));
  SceneObject& last = top();
  h.pointer_down(last.world_position());
  h.step();
  h.pointer_move(place(last));
  h.step();
  h.pointer_up(place(last));
  h.step();
  EXPECT_EQ(game().EndGameCount(), 4);
  h.step();
  EXPECT_TRUE(vetrik::ApplicationController::DoNot()) << "held at once";
  EXPECT_TRUE(active(kGame));
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
}

TEST_F(PuzzleTest, TheTimeRunningOutRestartsAndTheRestartDealsAfresh) {
  play_to_pieces();
  drag(top(), place(top()));
  drag(top(), {100, 100});
  ASSERT_EQ(game().EndGameCount(), 1);
  h.step_seconds(178);
  EXPECT_TRUE(active(kGame));
  EXPECT_FALSE(canvas().GameIsRestart());
  ASSERT_TRUE(step_until([&] { return canvas().GameIsRestart(); }, 60 * 5));
  wait_for_end_of_game(kGame);
  ASSERT_TRUE(active(kRestart));
  ASSERT_TRUE(h.tap("/LevelMainCanvas/RestartGamePanel/ConfirmButton"));
  h.step();
  play_to_pieces();
  EXPECT_EQ(game().EndGameCount(), 0);
  ASSERT_EQ(game().PuzzleSpites().size(), 4u);
  EXPECT_EQ(listed().size(), 4u);
  EXPECT_EQ(h.scene().find_all_with_tag("PuzzleImage").size(), 4u) << "the old pieces are gone";
  EXPECT_EQ(content_y(), -275) << "the new list from its top";
  for (int k = 0; k < 4; ++k) drag(top(), place(top()));
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
}

// The keys alone: the frame shows on the list's top piece, Return takes it, the arrows carry it from
// place to place and onto the list (the places: 1 and 2 below, 3 and 4 above; the list on the right),
// Return drops it: onto the list it goes back, onto another piece's place it lies there loose with the
// frame on it, onto its own it snaps. The Up and Down keys also sound on both scroll buttons.
TEST_F(PuzzleTest, TheKeysTakeAPieceCarryItOverThePlacesAndDropIt) {
  play_to_pieces();
  EXPECT_FALSE(active("/PuzzleGamePanel/Ramka"));
  SceneObject& t = top();
  SceneObject* list = game().PuzzlePanel();
  const auto at = [&](int place) { return game().places()[static_cast<std::size_t>(place - 1)]; };
  struct Step {
    Key key;
    const char* what;
    std::function<SceneObject*()> on;  // what the frame is on afterwards
    bool carried;                      // the keys carry the piece afterwards
    bool listed;                       // the piece is in the list afterwards
  };
  const std::vector<Step> steps = {
      {Key::Down, "the first key shows the frame on the list's top piece", [&] { return &t; }, false, true},
      {Key::Return, "taken, onto the place nearest the list", [&] { return at(4); }, true, false},
      {Key::Left, "along the upper row", [&] { return at(3); }, true, false},
      {Key::Left, "at the frame's edge it stays", [&] { return at(3); }, true, false},
      {Key::Down, "down to the lower row", [&] { return at(1); }, true, false},
      {Key::Right, "along the lower row", [&] { return at(2); }, true, false},
      {Key::Up, "up again", [&] { return at(4); }, true, false},
      {Key::Right, "onto the list", [&] { return list; }, true, false},
      {Key::Return, "dropped onto the list: back in it, the frame on it", [&] { return &t; }, false, true},
      {Key::Return, "taken again", [&] { return at(4); }, true, false},
  };
  for (const Step& step : steps) {
    h.press_key(step.key);
    ASSERT_EQ(game().focused(), step.on()) << step.what;
    EXPECT_TRUE(active("/PuzzleGamePanel/Ramka")) << step.what;
    EXPECT_EQ(game().KeyPiece(), step.carried ? &piece(&t) : nullptr) << step.what;
    EXPECT_EQ(piece(&t).EstVSpiske(), step.listed) << step.what;
    if (step.carried) {
      EXPECT_EQ(t.world_position(), game().focused()->world_position()) << step.what;
    }
  }
  // Down, Down and Up, each sounding on both buttons going down and up; two pickups and one drop.
  EXPECT_EQ(sounds(0), 3 * 2 + 2);
  EXPECT_EQ(sounds(1), 3 * 2 + 1);

  // Onto a place that is not its own it lies there, the frame on it; taken from there, onto its own.
  const int own = piece(&t).Puzzle().Index();
  const int other = own == 4 ? 3 : 4;
  if (other == 3) h.press_key(Key::Left);
  ASSERT_EQ(game().focused(), at(other));
  h.press_key(Key::Return);
  EXPECT_FALSE(piece(&t).EstPrav());
  EXPECT_EQ(game().KeyPiece(), nullptr);
  EXPECT_EQ(t.world_position(), at(other)->world_position()) << "loose on that place";
  EXPECT_EQ(game().focused(), &t);
  h.press_key(Key::Return);
  ASSERT_EQ(game().focused(), at(other)) << "taken from where it lay";
  for (int k = 0; k < 4 && game().focused() != at(own); ++k) {
    const Vec2 d = at(own)->world_position() - game().focused()->world_position();
    h.press_key(std::abs(d.x) >= std::abs(d.y) ? (d.x > 0 ? Key::Right : Key::Left) : (d.y > 0 ? Key::Up : Key::Down));
  }
  ASSERT_EQ(game().focused(), at(own));
  h.press_key(Key::Return);
  EXPECT_TRUE(piece(&t).EstPrav());
  EXPECT_EQ(game().EndGameCount(), 1);
  EXPECT_EQ(game().focused(), &top()) << "on to the next piece of the list";

  // A press of the pointer while the keys carry a piece puts it back where they took it from.
  SceneObject& u = top();
  h.press_key(Key::Return);
  ASSERT_EQ(game().KeyPiece(), &piece(&u));
  h.tap(Vec2{0, 400});
  EXPECT_EQ(game().KeyPiece(), nullptr);
  EXPECT_TRUE(piece(&u).EstVSpiske());
  EXPECT_EQ(listed().size(), 3u);
}

// The whole game with the keys: the frame walked up the list, each piece carried to its place.
TEST_F(PuzzleTest, TheKeysAloneWinTheGame) {
  play_to_pieces();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    if (!game().focused()) h.press_key(Key::Down);
    SceneObject& p = top();
    ASSERT_EQ(game().focused(), &p);
    h.press_key(Key::Return);
    ASSERT_EQ(game().KeyPiece(), &piece(&p));
    const engine::SceneObject* target = game().places()[static_cast<std::size_t>(piece(&p).Puzzle().Index() - 1)];
    for (int s = 0; s < 6 && game().focused() != target; ++s) {
      const Vec2 d = target->world_position() - game().focused()->world_position();
      h.press_key(std::abs(d.x) >= std::abs(d.y) ? (d.x > 0 ? Key::Right : Key::Left) : (d.y > 0 ? Key::Up : Key::Down));
    }
    h.press_key(Key::Return);
    ASSERT_TRUE(piece(&p).EstPrav());
  }
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
}

}  // namespace
